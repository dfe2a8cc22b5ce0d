#pragma once

#include "mapcoordinates/TWorldMapCoordinate.h"

#include <QDateTime>
#include <QString>

#include <cstdint>

namespace dravo::minimap {

// A symbol and a text the player put on one field of the minimap.
struct TMinimapMarker {
    worldmap::TWorldMapCoordinate coordinate;
    std::uint8_t symbol = 0;
    QString text;
    QDateTime lastModified;
};

} // namespace dravo::minimap
