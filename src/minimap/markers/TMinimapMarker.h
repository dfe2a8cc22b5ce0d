#pragma once

#include "mapcoordinates/TWorldMapCoordinate.h"

#include <QDateTime>
#include <QString>

#include <cstdint>

namespace dravo::minimap {

// A symbol and a text the player (or the server) put on one field of the minimap.
struct TMinimapMarker {
    worldmap::TWorldMapCoordinate coordinate;
    std::uint8_t symbol = 0;
    QString text;
    QDateTime lastModified;
};

// A marker's field from the unsigned values of a file or a message, limited
// to the map: 16 bits for x and y, floors 0 to 15.
worldmap::TWorldMapCoordinate markerCoordinateOf(std::uint32_t x, std::uint32_t y, std::uint32_t z);

} // namespace dravo::minimap
