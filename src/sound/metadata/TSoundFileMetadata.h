#pragma once

#include "sound/metadata/ESoundDataType.h"

#include <QString>

#include <cstdint>
#include <map>
#include <utility>
#include <variant>
#include <vector>

namespace dravo::sound {

// Each kind of catalogue entry has an id space of its own.
using TSoundEffectID = std::uint16_t;

// What a numeric sound effect is for; decides its volume and the option that
// switches it off. The values are those of the sounds asset.
enum ENumericSoundType : std::int32_t {
    NUMERIC_SOUND_TYPE_UNKNOWN = 0,
    NUMERIC_SOUND_TYPE_SPELL_ATTACK = 1,
    NUMERIC_SOUND_TYPE_SPELL_HEALING = 2,
    NUMERIC_SOUND_TYPE_SPELL_SUPPORT = 3,
    NUMERIC_SOUND_TYPE_WEAPON_ATTACK = 4,
    NUMERIC_SOUND_TYPE_CREATURE_NOISE = 5,
    NUMERIC_SOUND_TYPE_CREATURE_DEATH = 6,
    NUMERIC_SOUND_TYPE_CREATURE_ATTACK = 7,
    NUMERIC_SOUND_TYPE_AMBIENCE_STREAM = 8,
    NUMERIC_SOUND_TYPE_FOOD_AND_DRINK = 9,
    NUMERIC_SOUND_TYPE_ITEM_MOVEMENT = 10,
    NUMERIC_SOUND_TYPE_EVENT = 11,
    NUMERIC_SOUND_TYPE_UI = 12,
    NUMERIC_SOUND_TYPE_WHISPER_WITHOUT_OPEN_CHAT = 13,
    NUMERIC_SOUND_TYPE_CHAT_MESSAGE = 14,
    NUMERIC_SOUND_TYPE_PARTY = 15,
    NUMERIC_SOUND_TYPE_VIP_LIST = 16,
    NUMERIC_SOUND_TYPE_RAID_ANNOUNCEMENT = 17,
    NUMERIC_SOUND_TYPE_SERVER_MESSAGE = 18,
    NUMERIC_SOUND_TYPE_SPELL_GENERIC = 19,
};

enum EMusicType : std::int32_t {
    MUSIC_TYPE_UNKNOWN = 0,
    MUSIC_TYPE_MUSIC = 1,
    MUSIC_TYPE_MUSIC_IMMEDIATE = 2,
    MUSIC_TYPE_MUSIC_TITLE = 3,
};

// One sound file of the catalogue and how much of it is kept in memory.
struct TSoundFileMetadata {
    TSoundEffectID soundID = 0;
    // 0 for a file nothing refers to, up to 6 for the sounds of numeric effects.
    std::int32_t memoryPriority = 0;
    ESoundDataType storedDataType = SOUND_DATA_TYPE_FILE;
    ESoundDataType playableDataType = SOUND_DATA_TYPE_FILE;
    // 1: the playable data is dropped once it has not been used for a while.
    std::int32_t cachePolicy = 0;
    QString fileName;
    QString originalFileName;
};

// Nothing, one fixed sound, or one drawn from a list.
using TNumericSoundEffectSounds = std::variant<std::monostate, TSoundEffectID, std::vector<TSoundEffectID>>;

// A sound the server or the world names by number.
struct TNumericSoundEffectMetadata {
    TSoundEffectID numericSoundEffectID = 0;
    float pitchMin = 1.0f;
    float pitchMax = 1.0f;
    float volumeMin = 1.0f;
    float volumeMax = 1.0f;
    TNumericSoundEffectSounds soundIDs;
    ENumericSoundType numericSoundType = NUMERIC_SOUND_TYPE_UNKNOWN;
};

// A background loop with occasional single sounds around it.
struct TAmbienceStreamMetadata {
    struct TDelayedEffect {
        TSoundEffectID numericSoundEffectID = 0;
        std::int64_t delayMilliseconds = 0;
    };
    TSoundEffectID ambienceStreamID = 0;
    TSoundEffectID loopingSoundID = 0;
    std::vector<TDelayedEffect> delayedEffects;
};

struct TMusicTemplateMetadata {
    TSoundEffectID musicTemplateID = 0;
    TSoundEffectID soundID = 0;
    EMusicType musicType = MUSIC_TYPE_UNKNOWN;
};

// A looping sound chosen by how many objects of some appearance types are
// near the player.
struct TAmbienceObjectStreamMetadata {
    TSoundEffectID ambienceObjectStreamID = 0;
    std::vector<std::uint16_t> countedAppearanceTypes;
    // From this many objects on, the loop of the entry plays.
    std::map<std::uint64_t, TSoundEffectID> loopingSoundByCount;
    // Objects further away than this many fields are not counted.
    std::uint32_t maxSoundDistance = 10;
};

} // namespace dravo::sound
