#pragma once

#include <cstdint>

namespace dravo::creatures {

// An icon the server attaches to a creature: group 0 is the player icon set,
// group 1 the creature icon set.
struct TCreatureIcon {
    std::int32_t group = 0;
    std::uint8_t icon = 0;
    std::uint16_t count = 0;

    friend bool operator==(const TCreatureIcon &a, const TCreatureIcon &b)
    {
        return a.group == b.group && a.icon == b.icon && a.count == b.count;
    }
};

} // namespace dravo::creatures
