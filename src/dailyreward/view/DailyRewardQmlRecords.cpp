/*
 * Works out the values that the reward wall's QML tiles and rows show from the storage records.
 * The reward and bonus tiles compute theirs once in the constructor, so a later change in the
 * storage needs new tile objects. Only the picked amount of an object can change afterwards, and
 * amountChanged announces it.
 */
#include "dailyreward/view/DailyRewardQmlRecords.h"

#include "shared/textformatting/DateTimeFormatting.h"

#include <algorithm>

namespace dravo::dailyreward {

TQmlDailyReward::TQmlDailyReward(const TDailyRewardBasic &reward)
    : m_IsPickItemsReward(reward.type() == TDailyRewardBasic::PickItems)
    , m_IsFixedItemsReward(reward.type() == TDailyRewardBasic::FixedItems)
    , m_ContainsXPBoost(false)
{
    if (const auto *pFixed = dynamic_cast<const TDailyRewardFixedItems *>(&reward))
        m_ContainsXPBoost = pFixed->xpBoost != 0;
}

// The two locks are independent. With a needed length of 5, a free maximum of 3, a streak of 4 and
// no premium, both apply; with premium only the streak lock remains.
TQmlRestingAreaBonus::TQmlRestingAreaBonus(std::uint16_t neededRewardStreakLength,
    std::uint16_t maxFreeLength, std::uint16_t rewardStreakLength, bool hasPremium)
    : m_NeedsPremium(neededRewardStreakLength > maxFreeLength)
    , m_IsLockedByPremium(m_NeedsPremium && !hasPremium)
    , m_NeededRewardStreakLength(neededRewardStreakLength)
    , m_IsLockedByRewardStreakLength(neededRewardStreakLength > rewardStreakLength)
{
}

QString TQmlDailyRewardHistoryEntry::timestamp() const
{
    return shared::formatTimestampWithSeconds(m_Entry.timestamp);
}

QString TQmlObjectToPick::ounces(std::uint64_t hundredths)
{
    return QString::number(double(hundredths) * 0.01, 'f', 2);
}

void TQmlObjectToPick::setAmount(uint Amount)
{
    // Held in a byte: a larger amount stops at its top instead of wrapping to a small one.
    const auto amount = static_cast<std::uint8_t>(std::min<uint>(Amount, 255));
    // Compared after the cap: once 300 was stored as 255, a following 400 emits nothing.
    if (amount == m_Amount)
        return;
    m_Amount = amount;
    emit amountChanged();
}

} // namespace dravo::dailyreward
