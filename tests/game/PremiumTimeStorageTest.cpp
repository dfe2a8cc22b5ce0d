#include "ManualClock.h"
#include "game/premium/TPremiumTimeStorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::game::TPremiumTimeStorage;

constexpr std::int64_t Now = 1700000000;
constexpr std::int64_t Day = 86400;

struct PremiumCase {
    const char *name;
    bool isPremium;
    std::int64_t premiumUntil;
    TPremiumTimeStorage::EPremiumState state;
    std::uint16_t daysLeft;
};

void PrintTo(const PremiumCase &row, std::ostream *out)
{
    *out << row.name;
}

class PremiumTimeStorageTest : public ::testing::TestWithParam<PremiumCase> { };

TEST_P(PremiumTimeStorageTest, StateAndDaysLeftAtTheTimeOfTheLogin)
{
    const PremiumCase &row = GetParam();
    auto pClock = std::make_shared<TManualClock>();
    pClock->now = Now * 1000;
    TPremiumTimeStorage storage(pClock);
    QSignalSpy changed(&storage, &TPremiumTimeStorage::premiumTimeChanged);

    storage.setPremiumTime(row.isPremium, row.premiumUntil);

    EXPECT_EQ(storage.premiumState(), row.state);
    EXPECT_EQ(storage.premiumDaysLeft(), row.daysLeft);
    EXPECT_EQ(changed.count(), 1);

    storage.reset();
    EXPECT_EQ(storage.premiumState(), TPremiumTimeStorage::Free);
    EXPECT_EQ(storage.premiumDaysLeft(), 0);
    EXPECT_EQ(changed.count(), 2);
}

INSTANTIATE_TEST_SUITE_P(Accounts, PremiumTimeStorageTest,
    ::testing::Values(PremiumCase { "Free", false, 0, TPremiumTimeStorage::Free, 0 },
        PremiumCase { "PremiumWithoutEnd", true, 0, TPremiumTimeStorage::PremiumWithoutEndDate, 0 },
        PremiumCase { "ThreeDaysAndABit", true, Now + 3 * Day + 100, TPremiumTimeStorage::Premium, 3 },
        PremiumCase { "LessThanADay", true, Now + Day - 1, TPremiumTimeStorage::Premium, 0 },
        PremiumCase { "Expired", true, Now - Day, TPremiumTimeStorage::Premium, 0 },
        // 70000 days would wrap to 4464 in 16 bits.
        PremiumCase {
            "FarFutureIsCappedNotWrapped", true, Now + 70000 * Day, TPremiumTimeStorage::Premium, 65535 }));

} // namespace
