/*
 * Checks the reward storage alone, without messages or dialogs. Setters are called with equal and
 * differing values while signal spies count the announcements, which listeners rely on to mean a
 * real change. Rewards are built in steps: a start, one add for each side, then a finish that
 * moves the pair to the wall only when both sides are there. The bonus list is checked for its
 * order.
 */
#include "dailyreward/storage/TDailyRewardStorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using dravo::appearances::TObjectAppearanceInstanceTypeID;
using dravo::dailyreward::EDailyRewardStreakState;
using dravo::dailyreward::TDailyRewardBasic;
using dravo::dailyreward::TDailyRewardFixedItems;
using dravo::dailyreward::TDailyRewardHistoryEntry;
using dravo::dailyreward::TDailyRewardStorage;

// A key with only the type id set; its other fields keep their defaults.
TObjectAppearanceInstanceTypeID object(std::uint16_t typeID)
{
    TObjectAppearanceInstanceTypeID key;
    key.m_TypeID = typeID;
    return key;
}

// Each signalled value announces a real change only.
TEST(DailyRewardStorageTest, SignalledValuesAnnounceOnlyRealChanges)
{
    TDailyRewardStorage storage;
    EXPECT_EQ(storage.getDailyRewardStreakState(), EDailyRewardStreakState::Frozen);
    EXPECT_FALSE(storage.isDailyRewardReadyToPickUp());
    QSignalSpy access(&storage, &TDailyRewardStorage::instantRewardAccessAmountChanged);
    QSignalSpy jokers(&storage, &TDailyRewardStorage::dailyRewardJokerAmountChanged);
    QSignalSpy needed(&storage, &TDailyRewardStorage::jokersNeededForCollectingChanged);
    QSignalSpy state(&storage, &TDailyRewardStorage::dailyRewardStreakStateChanged);
    QSignalSpy ready(&storage, &TDailyRewardStorage::dailyRewardReadyToPickUpChanged);
    // The first round changes each value, the second repeats it and must stay silent.
    for (int round = 0; round < 2; ++round) {
        storage.setInstantRewardAccessAmount(4);
        storage.setDailyRewardJokerAmount(2);
        storage.setJokersNeededForCollecting(1);
        storage.setDailyRewardStreakState(EDailyRewardStreakState::Running);
        storage.setDailyRewardReadyToPickUp(true);
    }
    // Back to the starting state is a real change again, hence two signals for the state and one
    // for each other value.
    storage.setDailyRewardStreakState(EDailyRewardStreakState::Frozen);
    EXPECT_EQ(access.count(), 1);
    EXPECT_EQ(jokers.count(), 1);
    EXPECT_EQ(needed.count(), 1);
    EXPECT_EQ(state.count(), 2);
    EXPECT_EQ(ready.count(), 1);
}

TEST(DailyRewardStorageTest, AnEqualHistoryIsNoChange)
{
    TDailyRewardStorage storage;
    QSignalSpy changed(&storage, &TDailyRewardStorage::dailyRewardHistoryChanged);
    const std::vector<TDailyRewardHistoryEntry> history { { 10, 0, "a", 1 }, { 20, 1, "b", 2 } };
    storage.setDailyRewardHistory(history);
    storage.setDailyRewardHistory(history);
    auto edited = history;
    // One differing field in one entry is enough to make the history a new one, so the three calls
    // give two signals.
    edited[1].description = "c";
    storage.setDailyRewardHistory(edited);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(storage.getDailyRewardHistory(), edited);
}

TEST(DailyRewardStorageTest, BonusesAreKeptByTheirNeededLength)
{
    TDailyRewardStorage storage;
    // Added out of order, so the ascending result cannot come from the order of the calls.
    for (const std::uint16_t length : { 30, 7, 14 })
        storage.addRestingAreaBonus(length, QString::number(length));
    std::vector<int> lengths;
    for (const auto &bonus : storage.getRestingAreaBonuses())
        lengths.push_back(bonus.neededRewardStreakLength);
    EXPECT_EQ(lengths, (std::vector<int> { 7, 14, 30 }));
}

TEST(DailyRewardStorageTest, OnlyWholePairsJoinTheWall)
{
    TDailyRewardStorage storage;
    storage.startAddReward();
    storage.addPickItemsReward(false, 2, { object(1) });
    // Caught by hand because the text of the exception is checked as well as its type.
    try {
        storage.finishAddReward();
        ADD_FAILURE() << "a pair without its premium side was added";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "Both free and premium reward must be set before finishAddReward");
    }
    EXPECT_TRUE(storage.getDailyRewards().empty());
    // The failed finish keeps the side already given: adding only the premium one completes the
    // pair, with the earlier pick as its first.
    storage.addFixedItemsReward(true, 1, 0, { object(5), object(6) }, { 3, 4 });
    storage.finishAddReward();
    const auto rewards = storage.getDailyRewards();
    ASSERT_EQ(rewards.size(), 1u);
    const auto &pair = rewards[0];
    EXPECT_EQ(pair.first->type(), TDailyRewardBasic::PickItems);
    const auto *pFixed = dynamic_cast<const TDailyRewardFixedItems *>(pair.second.get());
    ASSERT_NE(pFixed, nullptr);
    ASSERT_EQ(pFixed->items.size(), 2u);
    EXPECT_EQ(pFixed->items[1].object.m_TypeID, 6);
    EXPECT_EQ(pFixed->items[1].count, 4);
    // Objects and counts are matched by index, so two objects with one count are refused by the
    // add itself, before any finish.
    EXPECT_THROW(
        storage.addFixedItemsReward(false, 0, 0, { object(5), object(6) }, { 3 }), std::invalid_argument);
}

} // namespace
