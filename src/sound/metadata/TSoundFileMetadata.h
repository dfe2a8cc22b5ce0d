#pragma once

#include "sound/metadata/ESoundDataType.h"

#include <QString>

#include <cstdint>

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

} // namespace dravo::sound
