#pragma once

#include "mapcoordinates/TWorldMapCoordinate.h"
#include "mapcoordinates/TWorldMapCuboid.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>

namespace dravo::cyclopedia {

// One sub-area of the world map; its volume and mask come from its mask file.
struct TStaticMapSubAreaRecord {
    std::uint16_t id = 0;
    QString name;
    QString alias;
    // The area that lists this sub-area.
    std::uint16_t areaId = 0;
    worldmap::TWorldMapCuboid volume = worldmap::TWorldMapCuboid({}, { 0, 0, 1 });
    QString maskFileName;
    QSize maskSize { -1, -1 };
    worldmap::TWorldMapCoordinate labelCoordinate;
    // One pixel per field, null until the mask file is resolved.
    QImage mask;
};

} // namespace dravo::cyclopedia
