#pragma once

#include "sound/metadata/ESoundDataType.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace dravo::sound {

using TSoundEffectID = std::uint16_t;

// One sound file of the catalogue and how much of it is kept in memory.
struct TSoundFileMetadata {
    TSoundEffectID soundID = 0;
    // 0 for a file nothing refers to, up to 6 for the sounds of numeric effects.
    std::int32_t memoryPriority = 0;
    ESoundDataType storedDataType = SOUND_DATA_TYPE_FILE;
    ESoundDataType playableDataType = SOUND_DATA_TYPE_FILE;
    std::int32_t cachePolicy = 0;
    QString fileName;
    QString originalFileName;
};

// A looping sound chosen by how many objects of some appearance types are
// near the player.
struct TAmbienceObjectStreamMetadata {
    TSoundEffectID ambienceObjectStreamID = 0;
    std::vector<std::uint16_t> countedAppearanceTypes;
    // Objects further away than this many fields are not counted.
    std::uint32_t maxSoundDistance = 10;
};

} // namespace dravo::sound
