/*
 * Builds blocks of map fields and cuts two of them down to their common part. The shorter
 * constructors delegate to the one taking origin and extent, which is where the end corner is
 * derived. An intersection goes back through that constructor too, so its result keeps the same
 * relation between corners and size.
 */
#include "mapcoordinates/TWorldMapCuboid.h"

#include <algorithm>

namespace dravo::worldmap {

TWorldMapCuboid::TWorldMapCuboid(const TWorldMapCoordinate &origin, const TWorldMapExtent &extent)
    : m_Origin(origin)
    , m_End(origin + extent)
    , m_Extent(extent)
{
}

TWorldMapCuboid::TWorldMapCuboid(const TWorldMapCoordinate &origin, int width, int height)
    : TWorldMapCuboid(origin, TWorldMapExtent(width, height, 1))
{
}

// With width and height 0 the end differs from the origin by one floor only, so isValid() is false
// for such a marker.
TWorldMapCuboid::TWorldMapCuboid(const TWorldMapCoordinate &coordinate)
    : TWorldMapCuboid(coordinate, TWorldMapExtent(0, 0, 1))
{
}

bool TWorldMapCuboid::isValid() const
{
    const TWorldMapCoordinate zero;
    // The corners compare by x first, so y and z count only where x is 0.
    return m_Extent.x > 0 && m_Extent.y > 0 && m_Extent.z > 0 && !(m_Origin < zero) && !(m_End < zero);
}

TWorldMapCuboid intersectWorldMapCuboids(const TWorldMapCuboid &a, const TWorldMapCuboid &b)
{
    // The far corners are recomputed from origin and extent in 64 bits, so
    // that no pair of cuboids can overflow.
    const auto axis = [](std::int64_t originA, std::int64_t sizeA, std::int64_t originB, std::int64_t sizeB) {
        // On one axis, origin 10 size 18 and origin 20 size 18 give low 20, high 28 and size 8.
        const std::int64_t low = std::max(originA, originB);
        const std::int64_t high = std::min(originA + sizeA, originB + sizeB);
        return std::pair<std::int64_t, std::int64_t>(low, high - low);
    };
    const auto [x, width] = axis(a.origin().x, a.extent().x, b.origin().x, b.extent().x);
    const auto [y, height] = axis(a.origin().y, a.extent().y, b.origin().y, b.extent().y);
    const auto [z, floors] = axis(a.origin().z, a.extent().z, b.origin().z, b.extent().z);
    // Only a negative size means a gap. Origin 10 size 10 against origin 20 size 5 gives size 0 at
    // 20, which passes as the touching face.
    if (width < 0 || height < 0 || floors < 0)
        return TWorldMapCuboid();
    // Narrowing loses nothing: each low is one of the two origins, and a size that is not negative
    // is no larger than either input size.
    return TWorldMapCuboid(TWorldMapCoordinate(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y),
                               static_cast<std::int32_t>(z)),
        TWorldMapExtent(static_cast<std::int32_t>(width), static_cast<std::int32_t>(height),
            static_cast<std::int32_t>(floors)));
}

} // namespace dravo::worldmap
