#pragma once

#include "mapcoordinates/TWorldMapCoordinate.h"
#include "mapcoordinates/TWorldMapSubfieldCoordinate.h"

// Between fields and sub-fields; apart from the sub-field coordinate, so that
// code that only places things in sub-fields does not depend on field
// coordinates.

namespace dravo::worldmap {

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
