#include "news/storage/TNewsStorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::news::TNewsStorage;

// Only a change of the account's flags makes the news fetched so far stale.
TEST(NewsStorage, AnnouncesOnlyChangesAfterTheFirstFlags)
{
    TNewsStorage storage;
    QSignalSpy changed(&storage, &TNewsStorage::newsChanged);

    storage.setAccountNewsFlags(true, false);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(storage.isReturner());

    storage.setAccountNewsFlags(true, false);
    EXPECT_EQ(changed.count(), 0);

    storage.setAccountNewsFlags(true, true);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(storage.showRewardNews());
}

} // namespace
