#pragma once

#include "cyclopedia/staticdata/TMonsterRaceID.h"
#include "cyclopedia/storage/TMonsterBonusEffect.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace dravo::appearances {
class TAppearanceInstance;
class TObjectAppearanceInstance;
} // namespace dravo::appearances

namespace dravo::cyclopedia {

// A bestiary classification is known by its name.
using TMonsterClassificationID = QString;

// One classification of the bestiary's overview.
struct TMonsterClassificationSummary {
    QString name;
    std::uint64_t totalRaces = 0;
    std::uint64_t knownRaces = 0;

    bool operator==(const TMonsterClassificationSummary &other) const
    {
        return name == other.name && totalRaces == other.totalRaces && knownRaces == other.knownRaces;
    }
};

// How far the character has unlocked a race: 0 unknown, 1 to 3 the stages
// reached, 4 complete.
using EMonsterRaceUnlockState = int;

struct TMonsterLootEntry {
    // 0 for a loot slot whose item is not revealed.
    std::uint16_t typeId = 0;
    QString name;
    // 0 not sent, 1 and 2 the two amount kinds.
    int amountKind = 0;
    int rarity = 0;
    bool specialEventOnly = false;
    std::shared_ptr<appearances::TObjectAppearanceInstance> pAppearanceInstance;
};

struct TMonsterRaceBaseDetails {
    int difficulty = 1;
    int occurrence = 0;
    std::vector<TMonsterLootEntry> loot;
};

struct TMonsterRaceCombatDetails {
    std::uint16_t bonusPointsOnUnlock = 0;
    // 0 does not attack, 1 melee, 2 ranged.
    int attackKind = 0;
    bool spellcaster = false;
    std::uint32_t hitpoints = 0;
    std::uint32_t experience = 0;
    std::uint16_t speed = 0;
    std::uint16_t armor = 0;
    // Percent.
    double mitigation = 0.0;
};

struct TMonsterSensitivity {
    int damageType = 0;
    std::int16_t percent = 0;
};

struct TMonsterRaceLocationDetails {
    std::vector<TMonsterSensitivity> sensitivities;
    std::vector<QString> locations;
};

struct TMonsterRaceBonusEffectDetails {
    bool assigned = false;
    // Meaningful only while no bonus effect is assigned.
    bool canAssignAnother = false;
    // The assigned bonus effect as the bonus effect storage knows it.
    TMonsterBonusEffect bonusEffect;
};

// A race as the bestiary shows it; each part of details appears with the
// unlock stage that reveals it.
struct TMonsterRace {
    TMonsterRaceID raceId = 0;
    // Empty for races that came from a classification list.
    QString classification;
    QString name;
    EMonsterRaceUnlockState unlockState = 0;
    double animusMasteryBonus = 0.0;
    std::uint16_t animusMasteryPoints = 0;
    std::uint32_t totalKills = 0;
    std::uint16_t killsForDetails1 = 0;
    std::uint16_t killsForDetails2 = 0;
    std::uint16_t killsForDetails3 = 0;
    // The race's walking look for the preview; none for a race without look.
    std::shared_ptr<appearances::TAppearanceInstance> pAppearanceInstance;
    std::optional<TMonsterRaceBaseDetails> baseDetails;
    std::optional<TMonsterRaceCombatDetails> combatDetails;
    std::optional<TMonsterRaceLocationDetails> locationDetails;
    std::optional<TMonsterRaceBonusEffectDetails> bonusEffectDetails;
};

} // namespace dravo::cyclopedia
