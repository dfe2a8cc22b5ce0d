/*
 * Checks what the exaltation storage reports before, during and after the server feeds it. Each
 * test builds its own storage, fills it through the setters and reads it back through the getters,
 * so no state passes from one test to the next. Signal spies, attached before the first setter
 * runs, count what the storage announces. Two rules carry the tests: base data adds to the price
 * tables already held, and groups, history and balances are announced only when their value
 * differs from the one stored.
 */
#include "exaltation/storage/TExaltationStorage.h"

#include <QSignalSpy>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using dravo::exaltation::TExaltationStorage;

TEST(ExaltationStorageTest, TheDefaultsStandUntilTheServerSendsItsBaseData)
{
    const TExaltationStorage storage;
    EXPECT_EQ(storage.getDustPerSliver(), 20);
    EXPECT_EQ(storage.getSliversPerDustConversion(), 3);
    EXPECT_EQ(storage.getSliversPerCore(), 50);
    // The price is derived from the limit rather than stored: the default limit of 100 less a cost
    // base of 75 gives 25, so it grows with the limit.
    EXPECT_EQ(storage.getCurrentDustLimit() - storage.getDustLimitCostBase(), 25) << "the price of a raise";
    EXPECT_EQ(storage.getMaximumDustLimit(), 225);
    EXPECT_EQ(storage.getBaseTierLossChance(), 100);
    EXPECT_EQ(storage.getHistoryPageCount(), 1);
    EXPECT_TRUE(storage.getClassifications().empty());
}

TEST(ExaltationStorageTest, BaseDataMergesThePriceTablesAndKeepsTheDustLimit)
{
    TExaltationStorage storage;
    QSignalSpy changed(&storage, &TExaltationStorage::baseDataChanged);
    TExaltationStorage::TBaseData first;
    // The odd value 999 would show up at once if the base data's limit were taken over; the getter
    // below still gives 100.
    first.currentDustLimit = 999;
    // Each row holds classification, tier and price, and the first two together form the key.
    first.fusionGoldCosts = { { 1, 0, 100 }, { 1, 1, 200 } };
    first.transferCoreCosts = { { 2, 3 } };
    storage.setBaseData(first);
    TExaltationStorage::TBaseData second;
    second.fusionDustCost = 7;
    // This set leaves out tier 0 of classification 1 and all core prices, so reading both
    // afterwards proves that the second set does not replace the first. Tier 1 is named again to
    // show which price wins.
    second.fusionGoldCosts = { { 2, 0, 300 }, { 1, 1, 250 } };
    storage.setBaseData(second);

    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(storage.getCurrentDustLimit(), 100) << "the limit arrives on its own";
    EXPECT_EQ(storage.getFusionDustCost(), 7);
    EXPECT_EQ(storage.getClassifications(), (std::vector<std::uint8_t> { 1, 2 }));
    EXPECT_EQ(storage.getFusionGoldCost(1, 0), 100u);
    EXPECT_EQ(storage.getFusionGoldCost(1, 1), 250u) << "a later price wins";
    EXPECT_EQ(storage.getTransferGoldCost(1, 2), 250u) << "the fusion one tier below";
    EXPECT_EQ(storage.getTransferCoreCost(2), 3);
    // Only tiers 0 and 1 of classification 1 have a price, yet 2 is listed too: it is the tier
    // that a fusion of tier 1 leads to.
    EXPECT_EQ(storage.getTiersOfClassification(1), (std::vector<std::uint8_t> { 0, 1, 2 }));
    EXPECT_EQ(storage.getAllTiers(), (std::vector<std::uint8_t> { 0, 1, 2 }));

    // Keys the tables do not hold throw, among them tier 255 below tier 0.
    EXPECT_THROW(storage.getTransferGoldCost(1, 0), std::out_of_range);
    // An unknown classification throws instead of giving 0, so a caller has to catch the exception
    // or know that the key exists.
    EXPECT_THROW(storage.getFusionGoldCost(9, 0), std::out_of_range);
    EXPECT_THROW(storage.getTiersOfClassification(9), std::out_of_range);
    EXPECT_THROW(storage.getConvergenceFusionGoldCost(0), std::out_of_range);
}

TEST(ExaltationStorageTest, GroupsHistoryAndBalancesAnnounceOnlyChanges)
{
    TExaltationStorage storage;
    QSignalSpy fusion(&storage, &TExaltationStorage::fusionGroupsChanged);
    QSignalSpy transfer(&storage, &TExaltationStorage::transferGroupsChanged);
    QSignalSpy history(&storage, &TExaltationStorage::historyChanged);
    QSignalSpy balances(&storage, &TExaltationStorage::exaltedCurrencyBalanceChanged);
    // One group with one entry, made of type id, tier and count.
    const std::vector<TExaltationStorage::TGroup> groups { { { 3264, 1, 2 } } };
    storage.setFusionGroups(groups);
    storage.setFusionGroups(groups);
    // Only the count differs, 3 instead of 2, and that is enough for a second signal.
    storage.setFusionGroups({ { { 3264, 1, 3 } } });
    EXPECT_EQ(fusion.count(), 2);
    storage.setTransferGroups({ { { { 3264, 2, 1 } }, { { 3357, 0, 1 } } } });
    storage.setTransferGroups({ { { { 3264, 2, 1 } }, { { 3357, 0, 1 } } } });
    EXPECT_EQ(transfer.count(), 1);
    // Filled here only so that the reset below can be seen to leave the convergence groups alone.
    storage.setConvergenceFusionGroups(groups);

    storage.setHistory(1, 3, { { 1700000000, "Fusion", "sword", true } });
    // The entries are compared by value, so an equal page built anew is no change.
    storage.setHistory(1, 3, { { 1700000000, "Fusion", "sword", true } });
    EXPECT_EQ(history.count(), 1);

    storage.setSliverBalance(3);
    storage.setSliverBalance(3);
    EXPECT_EQ(balances.count(), 1);

    // Closing the forge empties its offers and the history, quietly for the history.
    storage.resetDialogData();
    EXPECT_TRUE(storage.getFusionGroups().empty());
    EXPECT_TRUE(storage.getTransferGroups().empty());
    EXPECT_EQ(storage.getConvergenceFusionGroups(), groups);
    // After the reset the page is 0 while the page count goes back to its default of 1, not to 0.
    EXPECT_EQ(storage.getHistoryPage(), 0);
    EXPECT_EQ(storage.getHistoryPageCount(), 1);
    EXPECT_TRUE(storage.getHistoryEntries().empty());
    EXPECT_EQ(history.count(), 1);
}

} // namespace
