#include "config/ClientOptionsTestSupport.h"
#include "config/clientoptions/TClientOptions.h"
#include "cyclopedia/itemprices/TItemPriceStorage.h"
#include "cyclopedia/itemtracking/TItemTrackingStorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::config::TClientOptions;
using dravo::cyclopedia::TItemPriceStorage;
using dravo::cyclopedia::TItemTrackingStorage;

TEST(ItemTrackingStorageTest, FollowsTheItemTrackingOptionOnly)
{
    auto pOptions = std::make_shared<TClientOptions>();
    pOptions->setColorizeLootStyle(2);
    auto pPrices = std::make_shared<TItemPriceStorage>();
    TItemTrackingStorage storage(nullptr, pPrices, nullptr, nullptr, pOptions);
    QSignalSpy recentDrops(&storage, &TItemTrackingStorage::recentLootDropAddedOrRemoved);
    EXPECT_EQ(storage.getItemTrackingOption(), 2);
    EXPECT_EQ(storage.getConfigurationName(), "itemtracking");

    pOptions->setColorizeLootStyle(0);
    ASSERT_TRUE(passEventLoop());
    EXPECT_EQ(storage.getItemTrackingOption(), 0);
    emit pPrices->marketPricesAvailable();
    EXPECT_EQ(recentDrops.count(), 0);
}

TEST(ItemTrackingStorageTest, NeedsNeitherPricesNorOptions)
{
    TItemTrackingStorage storage(nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(storage.getItemTrackingOption(), 0);
}

} // namespace
