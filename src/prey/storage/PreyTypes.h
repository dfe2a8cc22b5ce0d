#pragma once

#include "cyclopedia/staticdata/TMonsterRaceID.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>

namespace dravo::appearances {
class TAppearanceInstance;
}

namespace dravo::prey {

// The enumerations below are QML's too, under the type "PreyEnums", each by
// its own name (PreyEnums.EPreyUnlockOption.None): several share value names.
Q_NAMESPACE
Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

using cyclopedia::TMonsterRaceID;
// Slots are 0 to 2; the storages ignore any other number.
using TPreyId = std::uint8_t;
using TPreyHuntingTaskID = std::uint8_t;
constexpr std::size_t PreySlotCount = 3;

enum class EPreyState : std::int32_t {
    Locked = 0,
    Inactive = 1,
    Active = 2,
    // The player picks one monster of an offered list.
    Selection = 3,
    // The same while the bonus stays.
    SelectionChangeMonster = 4,
    // The player picks any race of an offered list, paying prey wildcards.
    ListSelection = 5,
    ListSelectionWithBonus = 6,
};
Q_ENUM_NS(EPreyState)

enum class EPreyBonusType : std::int32_t {
    DamageBoost = 0,
    DamageReduction = 1,
    BonusExperience = 2,
    ImprovedLoot = 3,
    None = 4,
};
Q_ENUM_NS(EPreyBonusType)

enum class EPreyUnlockOption : std::int32_t {
    PremiumOrStore = 0,
    Store = 1,
    None = 2,
};
Q_ENUM_NS(EPreyUnlockOption)

enum class EPreyAutomaticExtendType : std::int32_t {
    None = 0,
    BonusReroll = 1,
    LockPrey = 2,
};
Q_ENUM_NS(EPreyAutomaticExtendType)

// What the views show of an option: a value outside the enumeration is none.
constexpr EPreyUnlockOption knownUnlockOption(EPreyUnlockOption option)
{
    return option == EPreyUnlockOption::PremiumOrStore || option == EPreyUnlockOption::Store
        ? option
        : EPreyUnlockOption::None;
}

constexpr EPreyAutomaticExtendType knownAutomaticExtendType(EPreyAutomaticExtendType type)
{
    return type == EPreyAutomaticExtendType::BonusReroll || type == EPreyAutomaticExtendType::LockPrey
        ? type
        : EPreyAutomaticExtendType::None;
}

enum class EPreyHuntingTaskState : std::int32_t {
    Locked = 0,
    Exhausted = 1,
    // The player picks one of the offered races.
    SelectionGrid = 2,
    // The player picks any race, having paid prey wildcards.
    SelectionAll = 3,
    Running = 4,
    Finished = 5,
};
Q_ENUM_NS(EPreyHuntingTaskState)

// 0 to 5 as the server sends them.
enum class EPreyHuntingTaskDifficulty : std::int32_t {
    Unknown = 6,
};

struct TPreyMonsterInformation {
    // Every word begins with a capital.
    QString name;
    // Null when the monster has no outfit.
    std::shared_ptr<appearances::TAppearanceInstance> instance;

    bool operator==(const TPreyMonsterInformation &other) const
    {
        return name == other.name && instance == other.instance;
    }
    bool operator!=(const TPreyMonsterInformation &other) const { return !(*this == other); }
};

// One entry of the server's reward table.
struct TPreyHuntingTaskReward {
    EPreyHuntingTaskDifficulty difficulty = EPreyHuntingTaskDifficulty::Unknown;
    // 1 to 5 stars; 0 when the table has no entry.
    std::uint8_t rating = 0;
    std::uint16_t smallAmount = 0;
    std::uint16_t smallReward = 0;
    std::uint16_t bigAmount = 0;
    std::uint16_t bigReward = 0;

    bool operator==(const TPreyHuntingTaskReward &other) const
    {
        return difficulty == other.difficulty && rating == other.rating && smallAmount == other.smallAmount &&
            smallReward == other.smallReward && bigAmount == other.bigAmount && bigReward == other.bigReward;
    }
};

// One race of a hunting-task slot.
struct TPreyHuntingTaskRaceInfo {
    TMonsterRaceID raceId = 0;
    QString name;
    // By rating; a race of a server message holds the ratings 1 to 5.
    std::map<std::uint8_t, TPreyHuntingTaskReward> rewards;
    bool bigAmountUnlocked = false;
    // The race is the monster of an active prey slot.
    bool isPreySelected = false;

    bool operator==(const TPreyHuntingTaskRaceInfo &other) const
    {
        return raceId == other.raceId && name == other.name && rewards == other.rewards &&
            bigAmountUnlocked == other.bigAmountUnlocked && isPreySelected == other.isPreySelected;
    }
};

} // namespace dravo::prey
