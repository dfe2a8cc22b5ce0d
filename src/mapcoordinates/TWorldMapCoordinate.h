#pragma once

#include "shared/valuetypes/TCoordinate.h"

namespace dravo::worldmap {

// A position in the world; z is the floor.
class TWorldMapCoordinate : public ::shared::TCoordinate {
public:
    using TCoordinate::TCoordinate;
    ~TWorldMapCoordinate() override;

    // Column by column: x first, then y, then the floor. Every container keyed
    // by map coordinates is ordered this way.
    friend bool operator<(const TWorldMapCoordinate &a, const TWorldMapCoordinate &b)
    {
        if (a.x != b.x)
            return a.x < b.x;
        if (a.y != b.y)
            return a.y < b.y;
        return a.z < b.z;
    }
    friend bool operator==(const TWorldMapCoordinate &a, const TWorldMapCoordinate &b)
    {
        return a.x == b.x && a.y == b.y && a.z == b.z;
    }
    friend bool operator!=(const TWorldMapCoordinate &a, const TWorldMapCoordinate &b) { return !(a == b); }
};

} // namespace dravo::worldmap
