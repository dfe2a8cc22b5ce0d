/*
 * Drives TCooldownStorage with invented times, so no case has to wait for real time to pass. Spell
 * cooldowns go in by their end, group and multi-use cooldowns by start and end, and their lookups
 * take the moment to answer for. Passive abilities are stamped from the manual clock that the
 * fixture hands to the storage instead. Signal spies count the announcements made since the
 * storage was built or the spy was last cleared.
 */
#include "ManualClock.h"
#include "game/cooldowns/TCooldownStorage.h"
#include "game/spells/TPassiveAbilityInfoStorage.h"
#include "game/spells/TSpellInfoStorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <ostream>

namespace dravo::game {

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TCooldownInfo; from the anonymous namespace below it would not be picked up when a comparison
// fails.
void PrintTo(const TCooldownInfo &info, std::ostream *pStream)
{
    *pStream << "{ remaining " << info.remainingTime << ", total " << info.totalTime << ", end "
             << info.endTime << " }";
}

} // namespace dravo::game

namespace {

using namespace dravo::game;
using ::shared::TMilliseconds;

// Spells and runes of the client's tables that the cases use.
constexpr std::uint16_t HealingSpell = 1; // group healing, 1,000 ms, no rune
constexpr std::uint16_t BeamSpell = 23; // groups attack and great beams, 6,000 ms
constexpr std::uint16_t RuneSpell = 4; // 2,000 ms as a spell, 1,000 ms through its rune
constexpr std::uint16_t RuneOfRuneSpell = 3152; // group healing
constexpr std::uint16_t UnknownSpell = 34;
// Belongs to no rune spell, so its lookup answers with the multi-use cooldown alone.
constexpr std::uint16_t NoRune = 100;
constexpr std::uint8_t KnownPassiveAbility = 1;
constexpr std::uint8_t UnknownPassiveAbility = 7;

constexpr std::uint8_t Attack = 1;
constexpr std::uint8_t Healing = 2;
constexpr std::uint8_t Conjure = 5;
constexpr std::uint8_t GreatBeams = 9;

class CooldownStorageTest : public ::testing::Test {
protected:
    // Declaration order matters: m_storage is built from the three pointers and the spies attach
    // to m_storage. Destruction runs backwards, so the spies go first.
    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    const std::shared_ptr<TSpellInfoStorage> m_pSpellInfoStorage = std::make_shared<TSpellInfoStorage>();
    const std::shared_ptr<TPassiveAbilityInfoStorage> m_pPassiveAbilityInfoStorage =
        std::make_shared<TPassiveAbilityInfoStorage>();
    TCooldownStorage m_storage { m_pSpellInfoStorage, m_pPassiveAbilityInfoStorage, m_pClock };
    QSignalSpy m_spellsChanged { &m_storage, &TCooldownStorage::spellOrSpellGroupCooldownChanged };
    QSignalSpy m_multiUseChanged { &m_storage, &TCooldownStorage::multiUseCooldownChanged };
};

TEST_F(CooldownStorageTest, ANewStorageHasNothingRunning)
{
    const auto groups = m_storage.getSpellGroupCooldowns(1000);

    ASSERT_EQ(groups.size(), 9u);
    std::vector<int> ids;
    for (const auto &entry : groups) {
        ids.push_back(entry.spellGroup);
        EXPECT_EQ(entry.remainingTime, 0);
        // An idle entry has a total of 1, not 0, so remaining divided by total is 0 / 1 and never
        // a division by zero. The idle multi-use cooldown has the same form.
        EXPECT_EQ(entry.totalTime, 1);
    }
    EXPECT_EQ(ids, (std::vector<int> { 1, 2, 3, 4, 6, 7, 8, 9, 10 }));
    EXPECT_TRUE(m_storage.getSpellCooldowns(1000).empty());
    EXPECT_EQ(m_storage.getMultiUseCooldown(1000), (TCooldownInfo { 0, 1, 0 }));
}

TEST_F(CooldownStorageTest, ASpellCooldownRunsUntilItsEnd)
{
    // The second argument is the end, not a duration. The total comes from the spell table: 6,000
    // ms ending at 10,000 start at 4,000, which leaves 3,000 at 7,000.
    m_storage.setSpellCooldown(BeamSpell, 10000);

    EXPECT_EQ(m_storage.getSpellCooldown(BeamSpell, 7000), (TCooldownInfo { 3000, 6000, 10000 }));
    EXPECT_EQ(m_storage.getSpellCooldown(BeamSpell, 10000), TCooldownInfo {}) << "ended at its end";
    const auto running = m_storage.getSpellCooldowns(7000);
    ASSERT_EQ(running.size(), 1u);
    EXPECT_EQ(running.front().spellId, BeamSpell);
    EXPECT_EQ(running.front().remainingTime, 3000);
    EXPECT_EQ(running.front().totalTime, 6000);
}

TEST_F(CooldownStorageTest, ASpellWithARuneTakesTheRunesDuration)
{
    m_storage.setSpellCooldown(RuneSpell, 10000);

    // 9,500 lies within both possible durations, so it is the total that tells which one was
    // taken.
    EXPECT_EQ(m_storage.getSpellCooldown(RuneSpell, 9500).totalTime, 1000);
}

TEST_F(CooldownStorageTest, ADelayOfZeroEndsTheSpellAtOnce)
{
    m_storage.setSpellCooldown(HealingSpell, 5000);
    m_storage.overwriteSpellCooldown(HealingSpell, 2000);

    EXPECT_EQ(m_storage.getSpellCooldown(HealingSpell, 2000), TCooldownInfo {});
    // Removal needs an end strictly before now, hence 2,001. At time 0 an end of 2,000 would still
    // lie ahead, so the empty list below can't be put down to the end having passed.
    m_storage.removeExpiredCooldowns(2001);
    EXPECT_TRUE(m_storage.getSpellCooldowns(0).empty());
}

TEST_F(CooldownStorageTest, AnUnknownSpellKeepsItsFirstEndAndNeverShows)
{
    m_storage.setSpellCooldown(UnknownSpell, 5000);
    // Has no effect beyond its signal, because an unknown spell keeps the end it already has.
    m_storage.setSpellCooldown(UnknownSpell, 9000);

    EXPECT_EQ(m_spellsChanged.count(), 2) << "every call announces, changed or not";
    EXPECT_EQ(m_storage.getSpellCooldown(UnknownSpell, 1000), TCooldownInfo {});
    EXPECT_EQ(m_storage.getSpellCooldownWithGroups(UnknownSpell, 1000), TCooldownInfo {});
    EXPECT_TRUE(m_storage.getSpellCooldowns(1000).empty());
    // Removal reveals which end was kept, since lookups hide the spell: 5,000 is before 5,001 and
    // goes with a third signal, while 9,000 would have stayed silently.
    m_storage.removeExpiredCooldowns(5001);
    EXPECT_EQ(m_spellsChanged.count(), 3) << "the first end stayed and has passed";
}

TEST_F(CooldownStorageTest, AKnownSpellTakesEveryNewEnd)
{
    m_storage.setSpellCooldown(HealingSpell, 5000);
    m_storage.setSpellCooldown(HealingSpell, 5000);
    m_storage.setSpellCooldown(HealingSpell, 9000);

    EXPECT_EQ(m_spellsChanged.count(), 3);
    EXPECT_EQ(m_storage.getSpellCooldown(HealingSpell, 8000), (TCooldownInfo { 1000, 1000, 9000 }));
}

TEST_F(CooldownStorageTest, GroupCooldownsRunBetweenTheirStartAndEnd)
{
    // Groups take their total from end minus start, 3,000 - 1,000 = 2,000, and at 2,500 there are
    // 500 left. A direct lookup also answers for group 42, which the list leaves out.
    m_storage.setSpellGroupCooldown(Attack, 1000, 3000);
    m_storage.setSpellGroupCooldown(Conjure, 1000, 3000);
    m_storage.setSpellGroupCooldown(42, 1000, 3000);

    EXPECT_EQ(m_storage.getSpellGroupCooldown(Attack, 2500), (TCooldownInfo { 500, 2000, 3000 }));
    EXPECT_EQ(m_storage.getSpellGroupCooldown(42, 2500), (TCooldownInfo { 500, 2000, 3000 }));
    const auto groups = m_storage.getSpellGroupCooldowns(2500);
    EXPECT_EQ(groups.size(), 9u) << "the conjure group and unknown groups have no entry";
    EXPECT_EQ(groups.front().remainingTime, 500);
    EXPECT_EQ(groups.front().totalTime, 2000);
}

TEST_F(CooldownStorageTest, ExpiryRemovesWhatEndedAndSignalsOncePerKind)
{
    m_storage.removeExpiredCooldowns(100000);
    EXPECT_EQ(m_spellsChanged.count(), 0);
    EXPECT_EQ(m_multiUseChanged.count(), 0);

    m_storage.setMultiUseCooldown(1000, 2000);
    m_multiUseChanged.clear();
    m_storage.removeExpiredCooldowns(2001);
    EXPECT_EQ(m_spellsChanged.count(), 0);
    EXPECT_EQ(m_multiUseChanged.count(), 1);
    EXPECT_EQ(m_storage.getMultiUseCooldown(2001), (TCooldownInfo { 0, 1, 0 }));

    // Two spells and one group end at 3,000, another group at 3,500. Time 3,001 removes three
    // entries with one shared signal and 4,000 the last with a second; the spy isn't cleared in
    // between.
    m_storage.setSpellCooldown(HealingSpell, 3000);
    m_storage.setSpellCooldown(BeamSpell, 3000);
    m_storage.setSpellGroupCooldown(Healing, 2000, 3000);
    m_storage.setSpellGroupCooldown(42, 2000, 3500);
    m_spellsChanged.clear();
    m_storage.removeExpiredCooldowns(3000);
    EXPECT_EQ(m_spellsChanged.count(), 0) << "an end equal to now stays";
    m_storage.removeExpiredCooldowns(3001);
    EXPECT_EQ(m_spellsChanged.count(), 1);
    EXPECT_EQ(m_storage.getSpellGroupCooldown(Healing, 0), TCooldownInfo {});
    EXPECT_EQ(m_storage.getSpellGroupCooldown(42, 3001), (TCooldownInfo { 499, 1500, 3500 }));
    m_storage.removeExpiredCooldowns(4000);
    EXPECT_EQ(m_spellsChanged.count(), 2);
    EXPECT_EQ(m_storage.getSpellGroupCooldowns(4000).size(), 9u);
}

// The spell's own cooldown and its groups' cooldowns as one bar.
struct CombinedRow {
    // Becomes part of the test name through the generator after the rows, so it must be unique and
    // hold only letters, digits and underscores.
    const char *name;
    TMilliseconds spellEnd; // 0: none
    TMilliseconds attackStart, attackEnd; // primary group
    TMilliseconds beamStart, beamEnd; // secondary group
    TMilliseconds now;
    TCooldownInfo expected;
};

class CombinedCooldownTest : public CooldownStorageTest,
                             public ::testing::WithParamInterface<CombinedRow> { };

TEST_P(CombinedCooldownTest, TheSpellsBarCoversItsOwnAndItsGroupsCooldowns)
{
    const CombinedRow &row = GetParam();
    if (row.spellEnd != 0)
        m_storage.setSpellCooldown(BeamSpell, row.spellEnd);
    // A row without a group passes 0 to 0, a span that is over before the row's now and adds
    // nothing.
    m_storage.setSpellGroupCooldown(Attack, row.attackStart, row.attackEnd);
    m_storage.setSpellGroupCooldown(GreatBeams, row.beamStart, row.beamEnd);

    EXPECT_EQ(m_storage.getSpellCooldownWithGroups(BeamSpell, row.now), row.expected);
}

// The expected bar runs from the earliest start to the latest end of the cooldowns still running.
// BothGroupsAddUp joins 1,000..7,000, 3,000..9,000 and 4,000..15,000 into 1,000..15,000: a total
// of 14,000 with 10,000 left at 5,000. A finished one doesn't count, or OnlyTheGroupRuns would
// start at -1,000 rather than 4,000.
INSTANTIATE_TEST_SUITE_P(Rows, CombinedCooldownTest,
    ::testing::Values(CombinedRow { "NothingRuns", 0, 0, 0, 0, 0, 1000, { 0, 0, 0 } },
        // The spell's own cooldown ran out while its primary group still runs.
        CombinedRow { "OnlyTheGroupRuns", 5000, 4000, 9000, 0, 0, 6000, { 3000, 5000, 9000 } },
        // Own cooldown 1,000..7,000 and the primary group 3,000..12,000 overlap.
        CombinedRow { "OverlappingSpansBoth", 7000, 3000, 12000, 0, 0, 5000, { 7000, 11000, 12000 } },
        CombinedRow {
            "ALongerOwnCooldownCoversTheGroup", 7000, 2000, 4000, 0, 0, 3000, { 4000, 6000, 7000 } },
        // A group that started earlier and ends later replaces the result.
        CombinedRow { "AnEarlierLongerGroupWins", 7000, 0, 8000, 0, 0, 3000, { 5000, 8000, 8000 } },
        // Own 1,000..7,000; the secondary group started before and ends before.
        CombinedRow {
            "AnEarlierShorterGroupWidensTheSpan", 7000, 0, 0, 500, 2000, 1500, { 5500, 6500, 7000 } },
        CombinedRow { "BothGroupsAddUp", 7000, 3000, 9000, 4000, 15000, 5000, { 10000, 14000, 15000 } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CooldownStorageTest, RunesUniteTheMultiUseCooldownWithTheirSpellAndGroups)
{
    EXPECT_EQ(m_storage.getRuneCooldown(NoRune, 1000), (TCooldownInfo { 0, 1, 0 }));
    EXPECT_EQ(m_storage.getRuneCooldown(RuneOfRuneSpell, 1000), TCooldownInfo {})
        << "the empty multi-use cooldown gives way to the rune spell's empty one";

    // 1,000..2,000 and the healing group's 1,000..4,000 unite to a total of 3,000, with 2,500 left
    // at 1,500. NoRune has no group to add and keeps 500 of 1,000.
    m_storage.setMultiUseCooldown(1000, 2000);
    m_storage.setSpellGroupCooldown(Healing, 1000, 4000);
    EXPECT_EQ(m_storage.getRuneCooldown(RuneOfRuneSpell, 1500), (TCooldownInfo { 2500, 3000, 4000 }));
    EXPECT_EQ(m_storage.getRuneCooldown(NoRune, 1500), (TCooldownInfo { 500, 1000, 2000 }));
}

TEST_F(CooldownStorageTest, PassiveAbilitiesAreStampedOnTheSessionClockAndShownOnlyWhenKnown)
{
    QSignalSpy cooldownChanged(&m_storage, &TCooldownStorage::passiveAbilityCooldownChanged);
    QSignalSpy counterChanged(&m_storage, &TCooldownStorage::passiveAbilityCounterChanged);
    // Has to be set before the calls below: the passive setter takes no time stamp, so this value
    // turns up as the third field of the result.
    m_pClock->now = 77000;

    m_storage.setPassiveAbilityCooldown(KnownPassiveAbility, 30000, 60000, true);
    // The unknown ability still raises its signals, which is why both counts reach 2, but reading
    // it gives an empty value.
    m_storage.setPassiveAbilityCooldown(UnknownPassiveAbility, 30000, 60000, true);
    m_storage.setPassiveAbilityCounter(KnownPassiveAbility, 2, 5);
    m_storage.setPassiveAbilityCounter(UnknownPassiveAbility, 2, 5);

    EXPECT_EQ(m_storage.getPassiveAbilityCooldown(KnownPassiveAbility),
        (TPassiveAbilityCooldown { 30000, 60000, 77000, true }));
    EXPECT_EQ(m_storage.getPassiveAbilityCooldown(UnknownPassiveAbility), TPassiveAbilityCooldown {});
    EXPECT_EQ(m_storage.getPassiveAbilityCounter(KnownPassiveAbility), (TPassiveAbilityCounter { 2, 5 }));
    EXPECT_EQ(m_storage.getPassiveAbilityCounter(UnknownPassiveAbility), TPassiveAbilityCounter {});
    EXPECT_EQ(cooldownChanged.count(), 2);
    EXPECT_EQ(counterChanged.count(), 2);
}

TEST_F(CooldownStorageTest, TimesAtTheEdgesOfTheRangeDoNotOverflow)
{
    constexpr TMilliseconds Latest = std::numeric_limits<TMilliseconds>::max();
    constexpr TMilliseconds Earliest = std::numeric_limits<TMilliseconds>::min();
    // Both subtractions would leave the signed range: Latest - Earliest for the total and Latest -
    // (-1) for the remaining time. The results have to stop at Latest, as signed overflow is
    // undefined behaviour in C++.
    m_storage.setSpellGroupCooldown(Attack, Earliest, Latest);
    m_storage.setMultiUseCooldown(Earliest, Latest);

    EXPECT_EQ(m_storage.getSpellGroupCooldown(Attack, -1), (TCooldownInfo { Latest, Latest, Latest }));
    EXPECT_EQ(m_storage.getMultiUseCooldown(-1).totalTime, Latest);
    EXPECT_EQ(m_storage.getSpellCooldownWithGroups(BeamSpell, -1).remainingTime, Latest);
}

} // namespace
