#pragma once

#include "shared/valuetypes/TExtent.h"

#include <cstdint>

namespace dravo::worldmap {

class TWorldMapCoordinate;

// A distance along one horizontal axis, in fields.
using TWorldMapExtentX = std::int32_t;

// A size in fields and floors, or the step from one field to another.
class TWorldMapExtent final : public ::shared::TExtent {
public:
    using TExtent::TExtent;

    std::int32_t width() const { return x; }
    std::int32_t height() const { return y; }
    std::int32_t floorCount() const { return z; }
};

// The coordinate displaced by the extent.
TWorldMapCoordinate operator+(const TWorldMapCoordinate &coordinate, const TWorldMapExtent &extent);
// The step from start to target.
TWorldMapExtent operator-(const TWorldMapCoordinate &target, const TWorldMapCoordinate &start);

// The direction of a one-field step on one floor: 0 north, then clockwise to
// 7 north-west. Any other step throws std::invalid_argument.
int directionFromOffset(const TWorldMapExtent &step);

} // namespace dravo::worldmap
