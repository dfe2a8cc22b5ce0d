#pragma once

#include <cstdint>

namespace dravo::game {

using TExperiencePoints = std::uint64_t;

// One skill as the server reports it: the effective level, the level without
// bonuses, that level with the loyalty bonus, and the progress towards the
// next level in percent (with fractions).
struct TPlayerSkillValue {
    double value = 0.0;
    double baseValue = 0.0;
    double loyaltyValue = 0.0;
    double progressPercent = 0.0;

    // IEEE comparison, so a NaN never equals anything and always counts as a change.
    bool operator==(const TPlayerSkillValue &other) const
    {
        return value == other.value && baseValue == other.baseValue && loyaltyValue == other.loyaltyValue &&
            progressPercent == other.progressPercent;
    }
    bool operator!=(const TPlayerSkillValue &other) const { return !(*this == other); }
};

// The speed in the shape of a 16-bit skill record: the statistics of another
// character are read into the same shape, so the third member repeats the
// base speed and the fourth stays 0.
struct TPlayerSpeed {
    std::uint16_t speed = 0;
    std::uint16_t baseSpeed = 0;
    std::uint16_t thirdValue = 0;
    double fourthValue = 0.0;
};

// Experience rates, each a factor (1.0 is the normal rate).
struct TExperienceGainFactors {
    double baseFactor = 1.0;
    double lowLevelBonus = 0.0;
    double storeBoostBonus = 0.0;
    // Stamina bonus above 1.0, malus below.
    double huntingFactor = 1.0;

    bool operator==(const TExperienceGainFactors &other) const
    {
        return baseFactor == other.baseFactor && lowLevelBonus == other.lowLevelBonus &&
            storeBoostBonus == other.storeBoostBonus && huntingFactor == other.huntingFactor;
    }
    bool operator!=(const TExperienceGainFactors &other) const { return !(*this == other); }
};

// A bonus to the magic level for one element.
struct TMagicSkillBoost {
    std::int32_t elementKind = 0;
    std::int32_t value = 0;

    bool operator==(const TMagicSkillBoost &other) const
    {
        return elementKind == other.elementKind && value == other.value;
    }
    bool operator!=(const TMagicSkillBoost &other) const { return !(*this == other); }
};

// The skill ids of the player data's skill records; they are also the entry
// kinds of the skills widget.
enum ESkillId : std::int32_t {
    SKILL_MAGIC_LEVEL = 4,
    SKILL_SHIELDING = 10,
    SKILL_DISTANCE_FIGHTING = 11,
    SKILL_CLUB_FIGHTING = 12,
    SKILL_SWORD_FIGHTING = 13,
    SKILL_AXE_FIGHTING = 14,
    SKILL_FIST_FIGHTING = 15,
    SKILL_FISHING = 16,
    SKILL_CRITICAL_HIT_CHANCE = 21,
    SKILL_CRITICAL_EXTRA_DAMAGE = 22,
    SKILL_LIFE_LEECH = 23,
    SKILL_MANA_LEECH = 24,
};

} // namespace dravo::game
