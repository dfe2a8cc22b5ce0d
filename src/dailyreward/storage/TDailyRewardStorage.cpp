/*
 * Writes the daily reward state and announces the changes that have a signal. The signalled
 * setters go through store(), so a repeated value stays silent, and the signal follows the write,
 * so a directly connected slot reads the new value. Rewards are built in two pending slots, one
 * for the free side and one for the premium side: startAddReward empties them, one add call per
 * side fills them and finishAddReward moves both into the wall's list. The order of the finish
 * calls is therefore the order of the wall's positions.
 */
#include "dailyreward/storage/TDailyRewardStorage.h"

#include <algorithm>
#include <stdexcept>

namespace dravo::dailyreward {

namespace {

// Stores a value and reports whether it changed.
template<typename T>
bool store(T &field, const T &value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

void TDailyRewardStorage::setInstantRewardAccessAmount(std::int32_t amount)
{
    if (store(m_InstantRewardAccessAmount, amount))
        emit instantRewardAccessAmountChanged();
}

void TDailyRewardStorage::setDailyRewardJokerAmount(std::uint16_t amount)
{
    if (store(m_JokerAmount, amount))
        emit dailyRewardJokerAmountChanged();
}

void TDailyRewardStorage::addRestingAreaBonus(std::uint16_t neededRewardStreakLength, const QString &text)
{
    m_RestingAreaBonuses.push_back({ neededRewardStreakLength, text });
    // Sorted after each insertion, so readers may take the front as the shortest length and the
    // back as the longest: adding 5, 2 and 3 yields 2, 3, 5. std::sort is not stable, so bonuses
    // of equal length have no promised order.
    std::sort(m_RestingAreaBonuses.begin(), m_RestingAreaBonuses.end(),
        [](const TDailyRewardRestingAreaBonus &a, const TDailyRewardRestingAreaBonus &b) {
            return a.neededRewardStreakLength < b.neededRewardStreakLength;
        });
}

void TDailyRewardStorage::startAddReward()
{
    m_pPendingFreeReward.reset();
    m_pPendingPremiumReward.reset();
}

void TDailyRewardStorage::finishAddReward()
{
    if (!m_pPendingFreeReward || !m_pPendingPremiumReward)
        throw std::runtime_error("Both free and premium reward must be set before finishAddReward");
    // The exchange leaves both slots empty, so a second finish without new rewards throws instead
    // of adding the same pair again.
    m_DailyRewards.emplace_back(
        std::exchange(m_pPendingFreeReward, {}), std::exchange(m_pPendingPremiumReward, {}));
}

void TDailyRewardStorage::addPickItemsReward(bool premium, std::uint8_t pickCount,
    const std::vector<appearances::TObjectAppearanceInstanceTypeID> &objects)
{
    pendingReward(premium) = std::make_shared<TDailyRewardPickItems>(pickCount, objects);
}

void TDailyRewardStorage::addFixedItemsReward(bool premium, std::uint32_t preyWildcards, std::int64_t xpBoost,
    const std::vector<appearances::TObjectAppearanceInstanceTypeID> &itemList,
    const std::vector<std::uint8_t> &itemCounts)
{
    // Checked before the slot is touched, so a mismatch leaves an earlier reward of that side in
    // place.
    if (itemList.size() != itemCounts.size())
        throw std::invalid_argument(
            "Number of elements in ItemList do not match number of elements in ItemCounts.");
    TDailyRewardItemWithCountList items;
    items.reserve(itemList.size());
    for (std::size_t i = 0; i < itemList.size(); ++i)
        items.push_back({ itemList[i], itemCounts[i] });
    pendingReward(premium) =
        std::make_shared<TDailyRewardFixedItems>(preyWildcards, xpBoost, std::move(items));
}

void TDailyRewardStorage::setDailyRewardHistory(const std::vector<TDailyRewardHistoryEntry> &history)
{
    if (store(m_History, history))
        emit dailyRewardHistoryChanged();
}

void TDailyRewardStorage::setCollectionRestriction(std::int32_t kind, const QString &text)
{
    m_CollectionRestrictionKind = kind;
    m_CollectionRestrictionText = text;
}

void TDailyRewardStorage::setJokersNeededForCollecting(std::uint16_t jokers)
{
    if (store(m_JokersNeededForCollecting, jokers))
        emit jokersNeededForCollectingChanged();
}

void TDailyRewardStorage::setDailyRewardStreakState(EDailyRewardStreakState state)
{
    if (store(m_StreakState, state))
        emit dailyRewardStreakStateChanged();
}

void TDailyRewardStorage::setDailyRewardReadyToPickUp(bool ready)
{
    if (store(m_ReadyToPickUp, ready))
        emit dailyRewardReadyToPickUpChanged();
}

} // namespace dravo::dailyreward
