#pragma once

#include "mapcoordinates/TWorldMapCoordinate.h"
#include "mapcoordinates/TWorldMapExtent.h"

#include <QMetaType>

namespace dravo::worldmap {

// A block of fields over one or more floors: origin inclusive, end exclusive.
// The end always equals origin plus extent, so the three change together.
class TWorldMapCuboid {
public:
    TWorldMapCuboid() = default;
    TWorldMapCuboid(const TWorldMapCoordinate &origin, const TWorldMapExtent &extent);
    // One floor.
    TWorldMapCuboid(const TWorldMapCoordinate &origin, int width, int height);
    // Marks one field and its floor without covering it: width and height 0.
    explicit TWorldMapCuboid(const TWorldMapCoordinate &coordinate);

    const TWorldMapCoordinate &origin() const { return m_Origin; }
    const TWorldMapCoordinate &end() const { return m_End; }
    const TWorldMapExtent &extent() const { return m_Extent; }

    // Positive in every dimension, and neither corner orders before (0, 0, 0).
    bool isValid() const;

private:
    TWorldMapCoordinate m_Origin;
    TWorldMapCoordinate m_End;
    TWorldMapExtent m_Extent;
};

// The common block of a and b; the all-zero cuboid when they do not meet.
// Cuboids that only touch give an empty block at the touching face.
TWorldMapCuboid intersectWorldMapCuboids(const TWorldMapCuboid &a, const TWorldMapCuboid &b);

} // namespace dravo::worldmap

Q_DECLARE_METATYPE(dravo::worldmap::TWorldMapCuboid)
