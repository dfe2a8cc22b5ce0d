#pragma once

#include <cstdint>

namespace dravo::sound {

// The four percentages whose product is a player's volume: the fade of a
// fade-in or fade-out, the attenuation by distance, the owner's volume
// setting and a numeric effect's random factor.
struct TVolumeModifiers {
    std::uint8_t fade = 100;
    std::uint8_t distance = 100;
    std::uint8_t volume = 100;
    std::uint8_t random = 100;

    bool operator==(const TVolumeModifiers &other) const
    {
        return fade == other.fade && distance == other.distance && volume == other.volume &&
            random == other.random;
    }
    bool operator!=(const TVolumeModifiers &other) const { return !(*this == other); }
};

// The volume the modifiers give, 0..100. Fade and distance count at most 100 %;
// a random factor above 100 raises the product, but never above full volume:
// the result is narrowed to a byte, and a wrapped value would play loud
// sounds quietly and quiet ones loud.
std::uint8_t effectiveVolume(const TVolumeModifiers &modifiers);

} // namespace dravo::sound
