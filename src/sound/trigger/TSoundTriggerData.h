#pragma once

#include "sound/metadata/TSoundFileMetadata.h"

#include <cstdint>
#include <memory>
#include <variant>

namespace dravo::sound {

// The chat channel a chat sound belongs to, as the chat names it: the sound
// options switch chat sounds by the kind of channel, and a muted channel
// makes none.
struct TChatChannelSoundKey {
    enum EKind : std::int32_t { PRIVATE_WITHOUT_TAB = 0, NPC = 2, NUMBERED = 3, PRIVATE = 4 };
    std::int32_t kind = PRIVATE_WITHOUT_TAB;
    std::uint32_t channelNumber = 0;
};

// Whose action made a sound; the sound options set a volume for each.
enum ESoundEffectSource : std::uint32_t {
    SOUND_EFFECT_SOURCE_NONE = 0,
    SOUND_EFFECT_SOURCE_OWN = 1,
    SOUND_EFFECT_SOURCE_OTHER_PLAYER = 2,
    SOUND_EFFECT_SOURCE_CREATURE = 3,
};

// A numeric sound effect to play, with what decides its volume.
struct TNumericSound {
    TSoundEffectID numericSoundEffectID = 0;
    std::variant<std::monostate, std::shared_ptr<const TChatChannelSoundKey>> payload;
    std::uint32_t source = SOUND_EFFECT_SOURCE_NONE;
};

// 1 while the start screen is shown instead of the game, 0 while the game is.
using TGameWindowState = std::uint8_t;

// What a sound-trigger game action carries.
using TSoundTriggerData = std::variant<TGameWindowState, TNumericSound>;

} // namespace dravo::sound
