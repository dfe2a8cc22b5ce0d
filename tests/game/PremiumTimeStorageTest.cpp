/*
 * Checks how the premium flag and end time of an account turn into a state and a count of whole
 * days. Every row runs through the same test: it sets a manual clock, stores the row's data, moves
 * the clock on, reads the results and then resets the storage. Both the update and the reset have
 * to announce themselves, even where the account was free already.
 */
#include "ManualClock.h"
#include "game/premium/TPremiumTimeStorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <limits>

namespace {

using dravo::game::TPremiumTimeStorage;

constexpr std::uint32_t Now = 1700000000;
constexpr std::uint32_t Day = 86400;

struct PremiumCase {
    const char *name;
    bool isPremium;
    std::uint32_t premiumEnd;
    TPremiumTimeStorage::EPremiumState state;
    std::uint16_t remainingDays;
    bool withoutEndTime;
    bool premiumOrEndTime;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PremiumCase; failures then show the row's name.
void PrintTo(const PremiumCase &row, std::ostream *out)
{
    *out << row.name;
}

class PremiumTimeStorageTest : public ::testing::TestWithParam<PremiumCase> { };

TEST_P(PremiumTimeStorageTest, StateAndRemainingDaysAtTheTimeOfTheUpdate)
{
    const PremiumCase &row = GetParam();
    auto pClock = std::make_shared<TManualClock>();
    // The cast comes before the multiplication because 1700000000 * 1000 would wrap in 32 bits.
    pClock->now = static_cast<shared::TMilliseconds>(Now) * 1000;
    TPremiumTimeStorage storage(pClock);
    QSignalSpy changed(&storage, &TPremiumTimeStorage::premiumTimeChanged);

    storage.setPremiumData(row.isPremium, row.premiumEnd);
    // The days count from the update, not from the current time.
    pClock->now += 10 * Day * 1000LL;

    // Ten days have passed by now, yet the FourDays row still expects 4.
    EXPECT_EQ(storage.getPremiumState(), row.state);
    EXPECT_EQ(storage.getRemainingPremiumDays(), row.remainingDays);
    EXPECT_EQ(storage.hasPremiumWithoutEndTime(), row.withoutEndTime);
    EXPECT_EQ(storage.hasPremiumOrEndTime(), row.premiumOrEndTime);
    // Depends on the flag alone: FreeWithAnEnd is a free account although two days remain.
    EXPECT_EQ(storage.isFreeAccount(), !row.isPremium);
    EXPECT_EQ(storage.isPremium(), row.isPremium);
    EXPECT_EQ(changed.count(), 1);

    storage.resetPremiumData();
    EXPECT_EQ(storage.getPremiumState(), TPremiumTimeStorage::Free);
    EXPECT_EQ(storage.getRemainingPremiumDays(), 0);
    EXPECT_FALSE(storage.hasPremiumOrEndTime());
    EXPECT_EQ(changed.count(), 2);
}

// Days round down, so 86399 s give 0 and 86400 s give 1. An end in the past must give 0, where an
// unsigned difference would wrap to 49709 days. The latest end leaves 2594967295 s, which is 30034
// whole days and still fits 16 bits. An end time of 0 means that none is set.
INSTANTIATE_TEST_SUITE_P(Accounts, PremiumTimeStorageTest,
    ::testing::Values(PremiumCase { "Free", false, 0, TPremiumTimeStorage::Free, 0, false, false },
        PremiumCase {
            "PremiumWithoutEnd", true, 0, TPremiumTimeStorage::PremiumWithoutEndTime, 0, true, true },
        PremiumCase {
            "OneSecondShortOfADay", true, Now + Day - 1, TPremiumTimeStorage::Premium, 0, false, true },
        PremiumCase { "ExactlyOneDay", true, Now + Day, TPremiumTimeStorage::Premium, 1, false, true },
        PremiumCase { "FourDays", true, Now + 4 * Day, TPremiumTimeStorage::Premium, 4, false, true },
        PremiumCase { "EndInThePast", true, Now - Day, TPremiumTimeStorage::Premium, 0, false, true },
        PremiumCase { "FreeWithAnEnd", false, Now + 2 * Day, TPremiumTimeStorage::Free, 2, false, true },
        PremiumCase { "LatestEnd", true, std::numeric_limits<std::uint32_t>::max(),
            TPremiumTimeStorage::Premium, 30034, false, true }));

} // namespace
