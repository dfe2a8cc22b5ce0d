#pragma once

#include "cyclopedia/characterinfo/TItemInformation.h"
#include "cyclopedia/storage/TAchievementEntry.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace dravo::protobuf::protocol {
class CharacterInfoCombatStatistics;
class CharacterInfoGeneralStatistics;
} // namespace dravo::protobuf::protocol

namespace dravo::appearances {
class TAppearanceInstance;
}

namespace dravo::cyclopedia {

// The kinds of character information, as the protocol numbers them.
enum class ECharacterInfoDataType : int {
    BaseInformation = 0,
    GeneralStats = 1,
    CombatStats = 2,
    RecentDeaths = 3,
    RecentPvpKills = 4,
    Achievements = 5,
    ItemSummary = 6,
    OutfitsAndMounts = 7,
    StoreSummary = 8,
    Inspection = 9,
    Badges = 10,
    Titles = 11,
    // Accepted by the protocol; nothing of it is kept here.
    SkillWheel = 12,
};

enum class ECharacterInfoErrorType : int {
    NoError = 0,
    NoData = 1,
    NoPermissionForCharacter = 2,
    NoPermissionForInspect = 3,
};

struct TCharacterInfoBaseData {
    QString name;
    QString title;
    QString vocation;
    std::uint16_t level = 0;
    std::uint16_t outfitId = 0;
    std::uint8_t headColor = 0;
    std::uint8_t torsoColor = 0;
    std::uint8_t legsColor = 0;
    std::uint8_t detailColor = 0;
    bool firstAddon = false;
    bool secondAddon = false;
    bool isOwnCharacter = false;
};

// The statistics messages as they came, with the values derived from them.
struct TCharacterInfoGeneralStatistics {
    std::shared_ptr<const protobuf::protocol::CharacterInfoGeneralStatistics> pMessage;
    // (element, boost) per magic-skill boost, in message order.
    std::vector<std::pair<std::int32_t, std::int32_t>> magicSkillBoosts;
    // The four experience gain values in percent, as factors.
    std::array<double, 4> experienceGainFactors {};
};

struct TCharacterInfoCombatStatistics {
    std::shared_ptr<const protobuf::protocol::CharacterInfoCombatStatistics> pMessage;
};

struct TNameAndCount {
    QString name;
    std::int32_t count = 0;

    bool operator==(const TNameAndCount &other) const { return name == other.name && count == other.count; }
};

struct THouseItem {
    std::uint16_t typeId = 0;
    QString name;
    std::int32_t count = 0;

    bool operator==(const THouseItem &other) const
    {
        return typeId == other.typeId && name == other.name && count == other.count;
    }
};

struct TStorePurchasesStorage {
    // Seconds.
    std::uint32_t remainingStoreExperienceBoost = 0;
    std::uint32_t remainingDailyRewardExperienceBoost = 0;
    std::uint8_t preySlots = 0;
    std::uint8_t preyWildcards = 0;
    std::uint8_t collectionTokens = 0;
    std::uint8_t hirelings = 0;
    bool charmExpansion = false;
    QStringList hirelingJobs;
    std::vector<TNameAndCount> hirelingOutfits;
    std::vector<TNameAndCount> storeBlessings;
    std::vector<THouseItem> houseItems;
};

// 0 standard, 1 quest, 2 store.
using EOutfitSource = std::int32_t;

struct TCharacterInfoPlayerOutfitData {
    std::uint16_t id = 0;
    QString name;
    std::uint32_t storeOfferId = 0;
    // Bit 0 the first, bit 1 the second addon.
    std::uint8_t addons = 0;
    EOutfitSource source = 0;

    bool operator==(const TCharacterInfoPlayerOutfitData &other) const
    {
        return id == other.id && name == other.name && storeOfferId == other.storeOfferId &&
            addons == other.addons && source == other.source;
    }
};

struct TCharacterInfoMountData {
    std::uint16_t id = 0;
    QString name;
    std::uint32_t storeOfferId = 0;
    EOutfitSource source = 0;

    bool operator==(const TCharacterInfoMountData &other) const
    {
        return id == other.id && name == other.name && storeOfferId == other.storeOfferId &&
            source == other.source;
    }
};

using TCharacterInfoSummonSkinData = TCharacterInfoMountData;

struct TOutfitColours {
    std::uint8_t head = 0;
    std::uint8_t torso = 0;
    std::uint8_t legs = 0;
    std::uint8_t detail = 0;
};

struct TOutfitsMountsSummonSkinsStorage {
    std::vector<TCharacterInfoPlayerOutfitData> outfits;
    TOutfitColours outfitColours;
    std::vector<TCharacterInfoMountData> mounts;
    TOutfitColours mountColours;
    std::vector<TCharacterInfoSummonSkinData> summonSkins;
};

struct TCharacterInfoDeathData {
    // Seconds since the epoch.
    std::int32_t time = 0;
    QString description;
};

struct TCharacterInfoKillData {
    std::int32_t time = 0;
    QString description;
    // 0 to 4.
    std::int32_t kind = 0;
};

// One inspected object of the character's equipment.
struct TCharacterInfoInspectedObject {
    QString name;
    // 1 to 13, 99 for an object in no slot.
    int slot = 99;
    std::vector<std::pair<QString, QString>> details;
    // The object, else the outfit; none when the answer names neither.
    std::shared_ptr<appearances::TAppearanceInstance> pAppearanceInstance;
    // The stack count of a stack of more than one, else empty.
    QString countText;
    std::vector<int> imbuementSlotValues;
};

struct TAccountBadge {
    std::uint32_t id = 0;
    QString name;
    QString secondText;
    bool firstFlag = true;
    bool secondFlag = true;
};

struct TAccountInfosStorage {
    bool canShowAccountInfos = false;
    bool isOnline = false;
    bool isPremium = false;
    QString loyaltyTitle;
    std::vector<TAccountBadge> badges;
};

struct TCharacterTitle {
    std::uint8_t id = 0;
    QString name;
    QString description;
    bool permanent = false;
    bool unlocked = false;

    bool operator==(const TCharacterTitle &other) const
    {
        return id == other.id && name == other.name && description == other.description &&
            permanent == other.permanent && unlocked == other.unlocked;
    }
};

struct TCharacterTitlesInfoStorage {
    // 0 for none.
    std::uint8_t currentTitleId = 0;
    std::vector<TCharacterTitle> titles;
};

} // namespace dravo::cyclopedia
