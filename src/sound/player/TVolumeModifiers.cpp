/*
 * Multiplies the four modifiers as fractions and turns the product back into a whole percentage.
 */
#include "sound/player/TVolumeModifiers.h"

#include <algorithm>

namespace dravo::sound {

std::uint8_t effectiveVolume(const TVolumeModifiers &modifiers)
{
    const float fade = static_cast<float>(std::min<std::uint8_t>(modifiers.fade, 100)) / 100.0f;
    const float volume = static_cast<float>(modifiers.volume) / 100.0f;
    const float distance = static_cast<float>(std::min<std::uint8_t>(modifiers.distance, 100)) / 100.0f;
    const float random = static_cast<float>(modifiers.random) / 100.0f;
    const float product = fade * volume * distance * random;
    // The fraction is cut off, not rounded: fade 50 and volume 25 give 12.5, which becomes 12.
    const auto percent = static_cast<long>(static_cast<double>(product) * 100.0);
    return static_cast<std::uint8_t>(std::clamp(percent, 0L, 100L));
}

} // namespace dravo::sound
