#pragma once

#include "shared/valuetypes/TCoordinate.h"

namespace dravo::worldmap {

constexpr int SubfieldsPerField = 32;

// A position in sub-fields: a field is 32 sub-fields wide and high; z is the
// floor and is not scaled.
class TWorldMapSubfieldCoordinate final : public ::shared::TCoordinate {
public:
    using TCoordinate::TCoordinate;

    friend bool operator==(const TWorldMapSubfieldCoordinate &a, const TWorldMapSubfieldCoordinate &b)
    {
        return a.x == b.x && a.y == b.y && a.z == b.z;
    }
    friend bool operator!=(const TWorldMapSubfieldCoordinate &a, const TWorldMapSubfieldCoordinate &b)
    {
        return !(a == b);
    }
};

} // namespace dravo::worldmap
