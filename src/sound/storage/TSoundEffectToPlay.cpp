/*
 * Turns two integers from the message into the values a TSoundEffectToPlay stores, and throws on
 * an unknown one instead of substituting a default.
 */
#include "sound/storage/TSoundEffectToPlay.h"

#include <stdexcept>

namespace dravo::sound {

namespace {

[[noreturn]] void throwUnhandledEnumValue()
{
    throw std::runtime_error("unhandled enum value");
}

} // namespace

std::uint32_t followUpKindFromProtocol(std::int64_t soundSource)
{
    // The range is tested on the full 64 bits before narrowing; 4294967296 would otherwise turn
    // into 0 and pass.
    if (soundSource < 0 || soundSource > 2)
        throwUnhandledEnumValue();
    return static_cast<std::uint32_t>(soundSource);
}

ESoundEffectSource soundEffectSourceFromProtocol(std::int64_t soundKind)
{
    switch (soundKind) {
    case SOUND_EFFECT_SOURCE_NONE:
    case SOUND_EFFECT_SOURCE_OWN:
    case SOUND_EFFECT_SOURCE_OTHER_PLAYER:
    case SOUND_EFFECT_SOURCE_CREATURE:
        return static_cast<ESoundEffectSource>(soundKind);
    default:
        throwUnhandledEnumValue();
    }
}

} // namespace dravo::sound
