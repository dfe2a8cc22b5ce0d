#pragma once

#include "mapcoordinates/TWorldMapCoordinate.h"
#include "mapcoordinates/TWorldMapExtent.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace dravo::cyclopedia {

// The asset handler reads these records from the static data files and hands
// them to the cyclopedia's tables, so they stand with the assets, below it.

// The fields a house covers. The bottom-right corner is the top-left plus the
// extent, nothing subtracted.
struct THouseMapArea {
    std::uint32_t m_HouseID = 0;
    worldmap::TWorldMapCoordinate m_TopLeft;
    worldmap::TWorldMapCoordinate m_BottomRight;
    worldmap::TWorldMapExtent m_Extent;
    QByteArray m_FieldData;
};

using TStaticMapData = std::vector<THouseMapArea>;

} // namespace dravo::cyclopedia
