#pragma once

#include "mapcoordinates/TWorldMapCoordinate.h"
#include "shared/valuetypes/TimeTypes.h"
#include "sound/metadata/TSoundFileMetadata.h"
#include "sound/trigger/TSoundTriggerData.h"

#include <cstdint>

namespace dravo::sound {

// A sound that an effect on the map makes, as the graphical-effects message
// carries it.
struct TSoundEffectToPlay {
    worldmap::TWorldMapCoordinate position;
    TSoundEffectID soundEffectID = 0;
    ESoundEffectSource source = SOUND_EFFECT_SOURCE_NONE;
    // 0 for a sound of the effect itself, which plays at once; the others
    // follow it, as the impact follows a distance attack.
    std::uint32_t followUpKind = 0;
    // When a follow-up sound is due.
    ::shared::TMilliseconds dueTime = 0;
};

// The two kinds as the wire gives them. Despite their names, the message's
// sound_source tells an effect's own sound from its follow-ups, and its
// sound_kind whose action it was. A value outside the known ones throws
// std::runtime_error "unhandled enum value".
std::uint32_t followUpKindFromProtocol(std::int64_t soundSource);
ESoundEffectSource soundEffectSourceFromProtocol(std::int64_t soundKind);

} // namespace dravo::sound
