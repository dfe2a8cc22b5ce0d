#pragma once

#include <cstdint>
#include <limits>

namespace dravo::input {

// One cell of the path search's grid, relative to the start field.
struct TPathNode {
    static constexpr std::int32_t Unset = std::numeric_limits<std::int32_t>::max();

    std::int32_t x = Unset;
    std::int32_t y = Unset;
    bool blocked = true;
    // Cost of the way from this cell to the target.
    std::int32_t g = Unset;
    // Waypoint cost of the field; -1 outside the searched square.
    std::int32_t cost = -1;
    // Estimate of the way from the start to this cell.
    std::int32_t h = Unset;
    std::int32_t f = Unset;
    // The next cell towards the target.
    TPathNode *parent = nullptr;
    // Position in the open list, 0 when not in it.
    std::int32_t heapIndex = 0;
};

} // namespace dravo::input
