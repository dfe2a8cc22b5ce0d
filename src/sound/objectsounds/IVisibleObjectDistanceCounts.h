#pragma once

#include <array>
#include <cstdint>

namespace dravo::sound {

// How many objects of one appearance type the current frame shows at each
// distance 0 to 9 from the player. The map's renderer counts them; sound only
// reads the counts.
class IVisibleObjectDistanceCounts {
public:
    static constexpr std::size_t DistanceRings = 10;
    using TDistanceRow = std::array<std::uint64_t, DistanceRings>;

    virtual ~IVisibleObjectDistanceCounts() = default;

    // Empty when no object of the type was drawn.
    virtual const TDistanceRow *visibleObjectsByDistance(std::uint16_t appearanceTypeID) const = 0;
};

} // namespace dravo::sound
