#pragma once

#include "mapcoordinates/TWorldMapCoordinate.h"

#include <cstdint>

namespace dravo::worldmap {

// One thing of a map field, named by its place in the field's stack.
struct TWorldMapCoordinateWithStackPosition {
    TWorldMapCoordinate coordinate;
    std::uint8_t stackPosition = 0;
};

} // namespace dravo::worldmap
