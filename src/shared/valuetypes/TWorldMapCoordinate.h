#pragma once

#include "shared/valuetypes/TCoordinate.h"

#include <tuple>

namespace shared {

// A position in the world; z is the floor. Ordered by x, then y, then z.
class TWorldMapCoordinate : public TCoordinate
{
public:
    using TCoordinate::TCoordinate;

    friend bool operator==(const TWorldMapCoordinate &a, const TWorldMapCoordinate &b)
    {
        return std::tie(a.x, a.y, a.z) == std::tie(b.x, b.y, b.z);
    }
    friend bool operator!=(const TWorldMapCoordinate &a, const TWorldMapCoordinate &b) { return !(a == b); }
    friend bool operator<(const TWorldMapCoordinate &a, const TWorldMapCoordinate &b)
    {
        return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
    }
};

} // namespace shared
