/*
 * Plain value records for bonuses, history rows and counted items, and a small class family for
 * the two kinds of reward, used by the storage and the view alike. Rewards are handled through
 * TDailyRewardBasic; readers ask type() or use a dynamic_cast to reach the fields of the concrete
 * kind. Those fields are const, so several shared_ptr holders can share one reward without seeing
 * it change. The counted item list is also declared to Qt's meta-type system, so a QVariant can
 * hold it.
 */
#pragma once

#include "appearances/factory/TObjectAppearanceInstanceTypeID.h"

#include <QMetaType>
#include <QString>

#include <cstdint>
#include <vector>

namespace dravo::dailyreward {

// The states of the reward streak, as the reward wall's QML knows them.
enum class EDailyRewardStreakState : std::int32_t {
    AlreadyCollected = 0,
    Expired = 1,
    Running = 2,
    Frozen = 3,
    NeverCollected = 4,
};

struct TDailyRewardRestingAreaBonus {
    std::uint16_t neededRewardStreakLength = 0;
    QString text;
};

struct TDailyRewardHistoryEntry {
    std::uint32_t timestamp = 0;
    // 0 to 2; 1 marks an entry changed by support.
    std::int32_t kind = 0;
    QString description;
    std::uint16_t newRewardStreakLength = 0;

    // Compares every field, because the storage uses it, through the comparison of whole vectors,
    // to decide whether a new history differs from the old one. A field added to the entry has to
    // be added here too, or a change in it alone goes unannounced.
    friend bool operator==(const TDailyRewardHistoryEntry &a, const TDailyRewardHistoryEntry &b)
    {
        return a.timestamp == b.timestamp && a.kind == b.kind && a.description == b.description &&
            a.newRewardStreakLength == b.newRewardStreakLength;
    }
};

struct TDailyRewardItemWithCount {
    appearances::TObjectAppearanceInstanceTypeID object;
    std::uint8_t count = 0;
};
using TDailyRewardItemWithCountList = std::vector<TDailyRewardItemWithCount>;

// A reward of the wall; never changed once made.
class TDailyRewardBasic {
public:
    enum EType : std::int32_t { PickItems = 1, FixedItems = 2 };

    virtual ~TDailyRewardBasic() = default;
    virtual std::int32_t type() const = 0;
};

// The player chooses `pickCount` objects, in any mix, of the offered ones.
class TDailyRewardPickItems : public TDailyRewardBasic {
public:
    TDailyRewardPickItems(
        std::uint8_t pickCount, std::vector<appearances::TObjectAppearanceInstanceTypeID> objects)
        : pickCount(pickCount)
        , objects(std::move(objects))
    {
    }
    std::int32_t type() const override { return PickItems; }

    const std::uint8_t pickCount;
    const std::vector<appearances::TObjectAppearanceInstanceTypeID> objects;
};

class TDailyRewardFixedItems : public TDailyRewardBasic {
public:
    TDailyRewardFixedItems(
        std::uint32_t preyWildcards, std::int64_t xpBoost, TDailyRewardItemWithCountList items)
        : preyWildcards(preyWildcards)
        , xpBoost(xpBoost)
        , items(std::move(items))
    {
    }
    std::int32_t type() const override { return FixedItems; }

    const std::uint32_t preyWildcards;
    const std::int64_t xpBoost;
    const TDailyRewardItemWithCountList items;
};

} // namespace dravo::dailyreward

Q_DECLARE_METATYPE(dravo::dailyreward::TDailyRewardItemWithCountList)
