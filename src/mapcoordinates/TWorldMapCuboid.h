#pragma once

#include "mapcoordinates/TWorldMapCoordinate.h"
#include "mapcoordinates/TWorldMapExtent.h"

namespace dravo::worldmap {

// A block of fields over one or more floors: origin inclusive, end exclusive.
// The end always equals origin plus extent, so the three change together.
class TWorldMapCuboid {
public:
    TWorldMapCuboid() = default;
    TWorldMapCuboid(const TWorldMapCoordinate &origin, const TWorldMapExtent &extent)
        : m_Origin(origin)
        , m_End(origin.x + extent.width, origin.y + extent.height, origin.z + extent.floorCount)
        , m_Extent(extent)
    {
    }
    // One floor.
    TWorldMapCuboid(const TWorldMapCoordinate &origin, int width, int height)
        : TWorldMapCuboid(origin, TWorldMapExtent { width, height, 1 })
    {
    }
    // Marks one field and its floor without covering it: width and height 0.
    explicit TWorldMapCuboid(const TWorldMapCoordinate &coordinate)
        : TWorldMapCuboid(coordinate, TWorldMapExtent { 0, 0, 1 })
    {
    }

    const TWorldMapCoordinate &origin() const { return m_Origin; }
    const TWorldMapCoordinate &end() const { return m_End; }
    const TWorldMapExtent &extent() const { return m_Extent; }

private:
    TWorldMapCoordinate m_Origin;
    TWorldMapCoordinate m_End;
    TWorldMapExtent m_Extent;
};

} // namespace dravo::worldmap
