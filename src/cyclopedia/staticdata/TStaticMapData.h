#pragma once

#include "mapcoordinates/TWorldMapCoordinate.h"
#include "mapcoordinates/TWorldMapExtent.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace dravo::cyclopedia {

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
