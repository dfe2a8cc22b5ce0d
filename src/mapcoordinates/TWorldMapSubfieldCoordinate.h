#pragma once

#include "mapcoordinates/TWorldMapCoordinate.h"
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

// The field that holds the position; the division truncates towards zero.
inline TWorldMapCoordinate fieldOf(const TWorldMapSubfieldCoordinate &position)
{
    return TWorldMapCoordinate(position.x / SubfieldsPerField, position.y / SubfieldsPerField, position.z);
}

// The position of the field's top-left corner.
inline TWorldMapSubfieldCoordinate topLeftSubfieldOf(const TWorldMapCoordinate &field)
{
    return TWorldMapSubfieldCoordinate(field.x * SubfieldsPerField, field.y * SubfieldsPerField, field.z);
}

} // namespace dravo::worldmap
