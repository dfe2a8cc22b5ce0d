/*
 * Tests the analytics storages on their own, without messages or a handler: impact, damage taken,
 * experience, hunting session and party hunt. Values go in through the add and set methods with an
 * explicit time, updateForFrame moves the storage's time forward, and the getters and signal spies
 * show the result. Time comes from the test alone, so rates, windows and waiting times can be
 * checked to the millisecond. Many expected rates come from a weighted window in which the newest
 * second weighs most and each older one a step less. The hunting session works on a shared
 * progress storage and resets it along with itself.
 */
#include "cyclopedia/analytics/TDamageInputStorage.h"
#include "cyclopedia/analytics/TExperienceChangeTracker.h"
#include "cyclopedia/analytics/THuntingSessionStorage.h"
#include "cyclopedia/analytics/TImpactStorage.h"
#include "cyclopedia/analytics/TPartyHuntStorage.h"
#include "cyclopedia/analytics/TProgressStorage.h"
#include "input/gameactions/TGameActionValue.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QVector2D>

#include <gtest/gtest.h>
#include <limits>

namespace {

using dravo::cyclopedia::TDamageInputStorage;
using dravo::cyclopedia::THuntingSessionStorage;
using dravo::cyclopedia::TImpactStorage;
using dravo::cyclopedia::TPartyHuntStorage;
using dravo::cyclopedia::TPartyMemberData;
using dravo::cyclopedia::TProgressStorage;

// A clock reading far from the epoch, as the session's clock gives.
constexpr ::shared::TMilliseconds AnalyticsStart = 1700000000000;

// Reads the event number out of the automatic screenshot action published at the given index. A
// different kind of action would make the cast null, and the index must exist, so callers assert
// the number of signals first.
int impactScreenshotEvent(const QSignalSpy &published, int index)
{
    const auto pAction = published.at(index).at(0).value<std::shared_ptr<dravo::input::IGameAction>>();
    return std::dynamic_pointer_cast<dravo::input::TGameActionTakeAutomaticScreenshot>(pAction)->getValue();
}

TEST(ImpactStorageTest, RatesWeighTheNewestSecondsMost)
{
    TImpactStorage storage;
    QSignalSpy published(&storage, &TImpactStorage::publishGameAction);
    storage.addDamageDealt(300, 1, AnalyticsStart);
    // The session counts at least a second.
    EXPECT_DOUBLE_EQ(storage.getSessionDamagePerSecond(), 300.0);
    // The window has 15 seconds weighted 15 down to 1, which add up to 120. A hit in the newest
    // second counts 15/120, so 300 damage gives 37.5.
    EXPECT_DOUBLE_EQ(storage.getCurrentDamagePerSecond(), 300.0 * 15 / 120);
    EXPECT_EQ(storage.getSessionDamageByType()[1], 300U);
    ASSERT_EQ(published.count(), 1) << "a new all-time maximum is photographed";
    EXPECT_EQ(impactScreenshotEvent(published, 0), 50);

    // Two seconds later the hit has slipped two places and weighs 13/120, which is 32.5. The
    // highest rate stays at 37.5, and the session's average spreads the 300 over two seconds.
    storage.updateForFrame(AnalyticsStart + 2000);
    EXPECT_DOUBLE_EQ(storage.getCurrentDamagePerSecond(), 300.0 * 13 / 120);
    EXPECT_DOUBLE_EQ(storage.getMaxCurrentDamagePerSecond(), 37.5);
    EXPECT_DOUBLE_EQ(storage.getSessionDamagePerSecond(), 150.0);

    storage.addDamageDealt(300, 1, AnalyticsStart + 2100);
    EXPECT_EQ(published.count(), 1) << "an equal hit is no new maximum";
    // Healing has a maximum of its own, so the first heal is a new record even though 80 is far
    // below the damage. Its screenshot carries 51, the one for damage 50.
    storage.addHealingDone(80, AnalyticsStart + 2200);
    EXPECT_EQ(storage.getSessionHealing(), 80U);
    ASSERT_EQ(published.count(), 2);
    EXPECT_EQ(impactScreenshotEvent(published, 1), 51);
    // Agony has no type of its own and counts in the total only.
    storage.addDamageDealt(5, 11, AnalyticsStart + 2300);
    EXPECT_EQ(storage.getSessionDamage(), 605U);
    EXPECT_EQ(storage.getSessionDamageByType()[1], 600U);
}

TEST(ImpactStorageTest, AGapLongerThanTheHistoryClearsIt)
{
    TImpactStorage storage;
    storage.addDamageDealt(1000, 0, AnalyticsStart);
    storage.updateForFrame(AnalyticsStart + 500);
    EXPECT_EQ(storage.getLastHourDamage(), 1000U);
    // After 76 minutes the whole history is out of date, so the first hit may not turn up in the
    // last hour again. The session's total has no such window and comes to 1000 + 7.
    storage.addDamageDealt(7, 0, AnalyticsStart + 76 * 60 * 1000);
    EXPECT_EQ(storage.getLastHourDamage(), 7U);
    EXPECT_EQ(storage.getSessionDamage(), 1007U) << "the session keeps counting";
}

TEST(ImpactStorageTest, ResetKeepsTheAllTimeMaximaAndStartsAfresh)
{
    TImpactStorage storage;
    // Uses small times in place of AnalyticsStart: 5000 and 6000 are close to zero, where a
    // storage that treats zero as its last time would see almost no gap.
    storage.addDamageDealt(500, 0, 5000);
    storage.addHealingDone(60, 5000);
    storage.reset();
    EXPECT_FALSE(storage.hasImpactData());
    EXPECT_EQ(storage.getSessionDamage(), 0U);
    EXPECT_EQ(storage.getMaxDamageImpact(), 500U);
    EXPECT_EQ(storage.getMaxHealingImpact(), 60U);
    // A clock that started recently must not bring the old seconds back.
    storage.addDamageDealt(10, 0, 6000);
    // The 500 from before the reset lies just one second back, yet the sum must be 10 and not 510.
    EXPECT_EQ(storage.getLastHourDamage(), 10U);
    QSignalSpy maximum(&storage, &TImpactStorage::allTimeMaxChanged);
    storage.resetAllTimeMaximum();
    EXPECT_EQ(storage.getMaxDamageImpact(), 0U);
    EXPECT_EQ(storage.getMaxHealingImpact(), 0U);
    // Both maxima are cleared in one step, with one signal for the two.
    EXPECT_EQ(maximum.count(), 1);
}

TEST(ImpactStorageTest, TheGraphsFollowTheChosenMode)
{
    TImpactStorage storage;
    storage.addDamageDealt(1200, 0, AnalyticsStart);
    storage.updateForFrame(AnalyticsStart + 100);
    // The short window weighs the newest second 15/120, so the last point is 1200 × 15 / 120 =
    // 150.
    EXPECT_DOUBLE_EQ(storage.getDamageGraphValues().back(), 1200.0 * 15 / 120);
    QSignalSpy configuration(&storage, &TImpactStorage::configurationChangedFromUserInput);
    QSignalSpy graphs(&storage, &TImpactStorage::graphValuesChanged);
    // A change of mode signals twice, once for the setting to be saved and once for the graph to
    // be redrawn. The old points belong to the other window, so they are cleared at once.
    storage.setShowSessionValues(true);
    EXPECT_EQ(configuration.count(), 1);
    EXPECT_EQ(graphs.count(), 1);
    EXPECT_DOUBLE_EQ(storage.getDamageGraphValues().back(), 0.0) << "emptied until the next frame";
    storage.updateForFrame(AnalyticsStart + 200);
    // In the session's mode the window has 900 seconds, whose weights 1 to 900 add up to 900 × 901
    // / 2. The newest second weighs 900 of that, which makes about 2.66 out of 1200.
    EXPECT_DOUBLE_EQ(storage.getDamageGraphValues().back(), 1200.0 * 2 * 900 / (900.0 * 901));
    storage.setShowSessionValues(true);
    EXPECT_EQ(configuration.count(), 1) << "the same value changes nothing";
}

TEST(ImpactStorageTest, StoredSettingsFallBackAndAreClamped)
{
    TImpactStorage storage;
    // Each value shows another way to fall back: a gauge target of 0 is raised to 0.1, a negative
    // maximum becomes 0, and text where a boolean belongs is ignored in favour of the default,
    // true. Keys that are missing give defaults as well, 100 for the healing gauge and false for
    // the session mode.
    storage.loadConfiguration(QJsonObject { { "dpsGaugeTargetValue", 0 }, { "maxDamageImpact", -4 },
        { "maxHealingImpact", 90 }, { "desiredDpsGraphVisible", "yes" } });
    EXPECT_DOUBLE_EQ(storage.getDpsGaugeTargetValue(), 0.1);
    EXPECT_DOUBLE_EQ(storage.getHpsGaugeTargetValue(), 100.0);
    EXPECT_EQ(storage.getMaxDamageImpact(), 0U);
    EXPECT_EQ(storage.getMaxHealingImpact(), 90U);
    EXPECT_TRUE(storage.getDesiredDpsGraphVisible());
    EXPECT_FALSE(storage.getShowSessionValues());
    // Five billion does not fit a 32-bit integer. In memory the maximum may be larger than that,
    // so the limit is applied when the configuration is written.
    storage.addDamageDealt(5000000000ULL, 0, AnalyticsStart);
    EXPECT_EQ(storage.saveConfiguration().value("maxDamageImpact").toInt(),
        std::numeric_limits<std::int32_t>::max())
        << "a maximum beyond the stored range is written at the range's end";
}

TEST(DamageInputStorageTest, HitsOfOneSecondAddUp)
{
    TDamageInputStorage storage;
    storage.updateForFrame(AnalyticsStart);
    // The three hits share a time and therefore a second. The maximum is that of the second's sum,
    // 60, and not that of the largest hit, 30.
    for (const std::uint32_t amount : { 10U, 20U, 30U })
        storage.addDamageTaken(amount, 1, QStringLiteral("rat"), AnalyticsStart + 100);
    EXPECT_EQ(storage.getSessionDamageTaken(), 60U);
    EXPECT_EQ(storage.getMaxDamageTakenPerSecond(), 60U);
    storage.updateForFrame(AnalyticsStart + 3000);
    // This hit falls in a later second. Its 5 stands alone there and leaves the maximum at 60,
    // while the session's total goes on to 65.
    storage.addDamageTaken(5, 1, QStringLiteral("rat"), AnalyticsStart + 3100);
    EXPECT_EQ(storage.getMaxDamageTakenPerSecond(), 60U);
    storage.addDamageTaken(
        std::numeric_limits<std::uint32_t>::max(), 11, QStringLiteral("wraith"), AnalyticsStart + 3200);
    EXPECT_EQ(storage.getSessionDamageTaken(), 65ULL + std::numeric_limits<std::uint32_t>::max())
        << "the session total does not wrap at 32 bits";
    ASSERT_EQ(storage.getSessionDamageTakenByType().size(), 2U);
    EXPECT_EQ(storage.getSessionDamageTakenByType()[1].m_damageType, 11) << "agony is listed like any type";
}

TEST(DamageInputStorageTest, RecentHitsLastFiveMinutes)
{
    TDamageInputStorage storage;
    // One millisecond decides between the two hits: at the frame below, "old" is 300,001 ms old
    // and "edge" exactly 300,000. Both remain in the session's total, 7 + 11 = 18.
    storage.addDamageTaken(7, 0, QStringLiteral("old"), AnalyticsStart - 1);
    storage.addDamageTaken(11, 0, QStringLiteral("edge"), AnalyticsStart);
    storage.updateForFrame(AnalyticsStart + 300000);
    EXPECT_EQ(storage.getRecentDamageTaken(), 11U) << "300,000 ms old still counts, 300,001 ms not";
    ASSERT_EQ(storage.getTopRecentSources().size(), 1U);
    EXPECT_EQ(storage.getTopRecentSources()[0].m_name, QStringLiteral("edge"));
    EXPECT_EQ(storage.getSessionDamageTaken(), 18U);
}

TEST(DamageInputStorageTest, TheTopSourcesAreOrderedByTotalOnceThereAreMoreThanFive)
{
    // Hits in the order they are dealt, and the names expected in the session's list and in the
    // recent list. The two need separate columns because their order differs as long as there are
    // five sources or fewer.
    struct TRow {
        const char *pCase;
        std::vector<std::pair<const char *, std::uint32_t>> hits;
        std::vector<const char *> session;
        std::vector<const char *> recent;
    };
    // Up to five sources need no ranking, so the session's list stays in the order of names and
    // the recent one in the order of first hits. With six, both are sorted by total and cut to
    // five: "f" with 5 damage drops out. The last row gives five sources 9 each, dealt in reverse
    // order, so the name has to settle the tie, and "u" with 1 falls away.
    const std::vector<TRow> rows {
        { "five: by name and by first hit",
            { { "e", 5 }, { "b", 50 }, { "c", 40 }, { "d", 30 }, { "a", 20 } }, { "a", "b", "c", "d", "e" },
            { "e", "b", "c", "d", "a" } },
        { "six: by total", { { "f", 5 }, { "b", 50 }, { "c", 40 }, { "d", 30 }, { "e", 20 }, { "a", 10 } },
            { "b", "c", "d", "e", "a" }, { "b", "c", "d", "e", "a" } },
        { "equal totals: by name", { { "z", 9 }, { "y", 9 }, { "x", 9 }, { "w", 9 }, { "v", 9 }, { "u", 1 } },
            { "v", "w", "x", "y", "z" }, { "v", "w", "x", "y", "z" } },
    };
    for (const TRow &row : rows) {
        TDamageInputStorage storage;
        for (const auto &[pName, amount] : row.hits)
            storage.addDamageTaken(amount, 0, QString::fromLatin1(pName), AnalyticsStart);
        // All hits share one time, so this frame a second later finds every one of them still
        // recent. The lists are read after it.
        storage.updateForFrame(AnalyticsStart + 1000);
        const auto names = [](const std::vector<dravo::cyclopedia::TDamageTakenSource> &sources) {
            std::vector<std::string> result;
            for (const auto &source : sources)
                result.push_back(source.m_name.toStdString());
            return result;
        };
        // Turns the plain character pointers into strings, because comparing vectors of pointers
        // would compare addresses and not the names.
        const auto expected = [](const std::vector<const char *> &list) {
            return std::vector<std::string>(list.begin(), list.end());
        };
        EXPECT_EQ(names(storage.getTopSessionSources()), expected(row.session)) << row.pCase;
        EXPECT_EQ(names(storage.getTopRecentSources()), expected(row.recent)) << row.pCase;
    }
}

TEST(DamageInputStorageTest, TheGraphSwitchesModeAndResetKeepsTheSettings)
{
    TDamageInputStorage storage;
    QSignalSpy graph(&storage, &TDamageInputStorage::damageTakenGraphChanged);
    storage.updateForFrame(AnalyticsStart);
    EXPECT_EQ(graph.count(), 1) << "the first frame publishes an empty graph";
    storage.addDamageTaken(120000, 0, QStringLiteral("rat"), AnalyticsStart + 10);
    // The wait runs from the first frame, and exactly 4000 ms is not yet enough. The frame one
    // millisecond later publishes.
    storage.updateForFrame(AnalyticsStart + 4000);
    EXPECT_EQ(graph.count(), 1) << "the recent graph waits more than 4 s";
    storage.updateForFrame(AnalyticsStart + 4001);
    EXPECT_EQ(graph.count(), 2);
    // The hit stands 4 seconds back: the last point's window weighs it 11/120.
    EXPECT_EQ(storage.getDamageTakenGraphValues().back(), 11000);
    QSignalSpy configuration(&storage, &TDamageInputStorage::configurationChangedFromUserInput);
    // Switching to the session's values empties the graph, so the last point is 0 until a frame
    // fills it again.
    storage.setShowSessionValues(true);
    EXPECT_EQ(storage.getDamageTakenGraphValues().back(), 0);
    // Only 2 ms after the last publication, so the switch must also have ended the wait; otherwise
    // the point would still be 0. The expected value is 120000 × 2 × 896 / (900 × 901), about
    // 265.2, as a whole number.
    storage.updateForFrame(AnalyticsStart + 4003);
    // In the session's 900 seconds it weighs 2 × 896/(900 × 901).
    EXPECT_EQ(storage.getDamageTakenGraphValues().back(), 265);
    storage.setShowDamageSources(false);
    EXPECT_EQ(configuration.count(), 2);
    // Clears the totals and the sources but leaves both settings as the user chose them. The two
    // signals counted so far come from the two setters.
    storage.reset();
    EXPECT_EQ(configuration.count(), 2) << "a reset is no change of the settings";
    EXPECT_TRUE(storage.getShowSessionValues());
    EXPECT_FALSE(storage.getShowDamageSources());
    EXPECT_EQ(storage.getSessionDamageTaken(), 0U);
    EXPECT_TRUE(storage.getTopSessionSources().empty());
}

TEST(ProgressStorageTest, AGainCountsFromTheNextSecondAndFadesOverFifteenMinutes)
{
    TProgressStorage storage;
    storage.onExperienceGained(9000, 9010, AnalyticsStart);
    const auto &pActual = storage.getActualExperienceTracker();
    EXPECT_DOUBLE_EQ(pActual->experiencePerHour(), 0.0) << "the current second does not count";
    // The gain's second is now complete and has the full weight 900 of a sum of 900 × 901 / 2. For
    // 9010 that is 20 a second, hence 72,000 an hour.
    storage.updateForFrame(AnalyticsStart + 1000);
    EXPECT_NEAR(pActual->experiencePerHour(), 72000.0, 1e-6);
    EXPECT_NEAR(storage.getBaseExperienceTracker()->experiencePerHour(), 3600.0 * 9000 * 2 / 901, 1e-6);
    // One more second takes the weight from 900 to 899, and 72,000 / 900 = 80 is what the rate
    // loses with each step.
    storage.updateForFrame(AnalyticsStart + 2000);
    EXPECT_NEAR(pActual->experiencePerHour(), 72000.0 - 80.0, 1e-6);
    // 900 steps after the rate first showed, the weight is down to 0. The total experience is not
    // weighted and stays.
    storage.updateForFrame(AnalyticsStart + 901000);
    EXPECT_NEAR(pActual->experiencePerHour(), 0.0, 1e-6);
    EXPECT_EQ(pActual->getTotalExperience(), 9010);
    QSignalSpy reset(&storage, &TProgressStorage::experienceDataReset);
    storage.reset();
    EXPECT_EQ(pActual->getTotalExperience(), 0);
    EXPECT_EQ(reset.count(), 1);
}

TEST(ProgressStorageTest, TheGraphEndsAtTheCurrentRateAndScalesItsAxis)
{
    // A gain, the upper end of the axis passed in and the one expected back. The axis is both
    // input and output of getExperienceGraphValues.
    struct TRow {
        double gain;
        double axisBefore;
        double axisAfter;
    };
    // Without any gain the axis shrinks to 1, unless it stands at 0.
    const std::vector<TRow> rows { { 0, 5, 1 }, { 0, 0, 0 } };
    for (const TRow &row : rows) {
        TProgressStorage storage;
        storage.onExperienceGained(0, static_cast<std::int64_t>(row.gain), AnalyticsStart);
        // The caller provides the points and the storage fills in their heights. Their number and
        // x positions, here -60 to -1, must come back unchanged.
        QVariantList points;
        for (int x = -60; x < 0; ++x)
            points.append(QVector2D(static_cast<float>(x), 0));
        double axis = row.axisBefore;
        storage.getExperienceGraphValues(points, axis);
        EXPECT_DOUBLE_EQ(axis, row.axisAfter) << row.axisBefore;
        EXPECT_EQ(points.front().value<QVector2D>().x(), -60.0F);
        EXPECT_EQ(points.back().value<QVector2D>().x(), -1.0F);
    }
    TProgressStorage storage;
    storage.onExperienceGained(0, 901000, AnalyticsStart);
    // The running second is left out, so 61 s after the gain there are 60 complete seconds behind
    // it and its weight is 900 - 60 = 840. Neighbouring points are a minute apart, so the one
    // before sees the gain at its full weight of 900.
    storage.updateForFrame(AnalyticsStart + 61000);
    QVariantList points { QVector2D(-2, 0), QVector2D(-1, 0) };
    double axis = 1300;
    storage.getExperienceGraphValues(points, axis);
    // The gain is 60 complete seconds back in the last point, none in the one before.
    const double last = 3600.0 * 901000 * 2 * 840 / (900.0 * 901);
    const double before = 3600.0 * 901000 * 2 * 900 / (900.0 * 901);
    // In numbers, the last point is 6,720,000 and the one before it 7,200,000. The axis must
    // follow the larger, which is not the newest, and becomes 1.2 × 7,200,000 = 8,640,000.
    EXPECT_NEAR(points[1].value<QVector2D>().y(), last, 1.0);
    EXPECT_NEAR(points[0].value<QVector2D>().y(), before, 1.0);
    EXPECT_NEAR(axis, 1.2 * before, 1.0) << "the axis grows to 20 % above the largest point";
    // With no points to fill, the call must return without adding any.
    QVariantList none;
    storage.getExperienceGraphValues(none, axis);
    EXPECT_TRUE(none.isEmpty());
}

TEST(ProgressStorageTest, StoredSettingsFallBack)
{
    TProgressStorage storage;
    EXPECT_DOUBLE_EQ(storage.getExperienceGaugeTargetValue(), 0.0) << "until the configuration is loaded";
    // A stored 0 is raised to the smallest target, 0.1, whereas a missing key gives the default
    // 100. The second load must also replace the value left by the first.
    storage.loadConfiguration(QJsonObject { { "experienceGaugeTargetValue", 0 } });
    EXPECT_DOUBLE_EQ(storage.getExperienceGaugeTargetValue(), 0.1);
    storage.loadConfiguration(QJsonObject {});
    EXPECT_DOUBLE_EQ(storage.getExperienceGaugeTargetValue(), 100.0);
    EXPECT_TRUE(storage.getDesiredXPGraphVisible());
    EXPECT_FALSE(storage.getShowBaseXp());
    QSignalSpy changed(&storage, &TProgressStorage::configurationChangedFromUserInput);
    // The target is already 100, so this call gives no signal. The one signal counted comes from
    // the change of the base setting.
    storage.setExperienceGaugeTargetValue(100.0);
    storage.setShowBaseXp(true);
    EXPECT_EQ(changed.count(), 1);
}

TEST(HuntingSessionStorageTest, TicksOnceASecondOfFrameTime)
{
    auto pProgress = std::make_shared<TProgressStorage>();
    THuntingSessionStorage storage(pProgress);
    QSignalSpy length(&storage, &THuntingSessionStorage::sessionLengthChanged);
    struct TRow {
        ::shared::TMilliseconds frame;
        int ticks;
        ::shared::TMilliseconds sessionLength;
    };
    // The first frame ticks at once and sets the length to 1000 ms. Exactly one second later
    // nothing happens yet, as more than 1000 ms must have passed; at 1001 the second tick comes,
    // and the length takes in the real time gone by, 1000 + 1001.
    for (const TRow &row : { TRow { AnalyticsStart, 1, 1000 }, TRow { AnalyticsStart + 1000, 1, 1000 },
             TRow { AnalyticsStart + 1001, 2, 2001 } }) {
        storage.updateForFrame(row.frame);
        EXPECT_EQ(length.count(), row.ticks) << row.frame - AnalyticsStart;
        EXPECT_EQ(storage.getSessionLength(), row.sessionLength) << row.frame - AnalyticsStart;
    }
}

TEST(HuntingSessionStorageTest, KillsCountByNameUntilTheReset)
{
    auto pProgress = std::make_shared<TProgressStorage>();
    THuntingSessionStorage storage(pProgress);
    storage.updateForFrame(AnalyticsStart);
    for (const char *pName : { "rat", "Cave Bear", "rat" })
        storage.addKilledMonster(QString::fromLatin1(pName));
    const std::map<QString, std::int32_t> expected { { QStringLiteral("Cave Bear"), 1 },
        { QStringLiteral("rat"), 2 } };
    EXPECT_EQ(storage.getKilledMonsters(), expected);
    pProgress->onExperienceGained(10, 20, AnalyticsStart);
    QSignalSpy progressReset(pProgress.get(), &TProgressStorage::experienceDataReset);
    // Resets the shared progress storage too, which is seen by its own signal and by the
    // experience gained above going back to 0.
    storage.reset();
    EXPECT_EQ(storage.getSessionLength(), 0);
    EXPECT_TRUE(storage.getKilledMonsters().empty());
    EXPECT_EQ(progressReset.count(), 1);
    EXPECT_EQ(pProgress->getActualExperienceTracker()->getTotalExperience(), 0);
}

TEST(HuntingSessionStorageTest, AResetBeforeTheFirstFrameLetsTheNextFrameBegin)
{
    // Runs without a progress storage, so reset must cope with null. It also comes before any
    // frame has given the session a time, and the next frame must still begin it at 1000 ms as in
    // a new session.
    THuntingSessionStorage storage(nullptr);
    storage.reset();
    storage.updateForFrame(AnalyticsStart);
    EXPECT_EQ(storage.getSessionLength(), 1000);
}

// Leaves balance and name unset, because the storage works them out itself from gain, waste and
// the list of names.
TPartyMemberData partyMember(std::uint32_t id, std::int64_t gain, std::int64_t waste)
{
    TPartyMemberData data;
    data.m_characterID = id;
    data.m_isInParty = true;
    data.m_gain = gain;
    data.m_waste = waste;
    return data;
}

TEST(PartyHuntStorageTest, BalancesAndNamesOfTheMembers)
{
    TPartyHuntStorage storage;
    QSignalSpy changed(&storage, &TPartyHuntStorage::partyHuntDataChanged);
    // The balances are 500 - 800 = -300 and 1000 - 100 = 900, together 600. The second member has
    // no entry among the names and gets the text for an unknown one.
    storage.setPartyMembers(
        { partyMember(1, 500, 800), partyMember(2, 1000, 100) }, { { 1, QStringLiteral("Ada") } });
    ASSERT_EQ(storage.getPartyMembers().size(), 2U);
    EXPECT_EQ(storage.getPartyMembers()[0].m_balance, -300);
    EXPECT_EQ(storage.getPartyMembers()[0].m_name, QStringLiteral("Ada"));
    EXPECT_EQ(storage.getPartyMembers()[1].m_name, qtTrId("dummy_unknown"));
    EXPECT_EQ(storage.getTotalBalance(), 600);
    EXPECT_EQ(storage.getTotalGain(), 1500);

    storage.setPartyMembers({ partyMember(1, 500, 800) }, {});
    EXPECT_EQ(storage.getPartyMembers()[0].m_name, QStringLiteral("Ada"))
        << "a message without names keeps them";
    EXPECT_EQ(changed.count(), 2);
    // An empty list ends the hunt and drops the names collected so far. Member 1, sent again
    // without a name, is therefore unknown and no longer "Ada".
    storage.setPartyMembers({}, {});
    EXPECT_TRUE(storage.getPartyMembers().empty());
    storage.setPartyMembers({ partyMember(1, 0, 0) }, {});
    EXPECT_EQ(storage.getPartyMembers()[0].m_name, qtTrId("dummy_unknown"))
        << "an empty member list forgets the names";
    storage.setPartyMembers({}, {});
    // The count is taken after the list has been emptied, so the comparison covers just the second
    // empty call.
    const int afterEmptying = changed.count();
    storage.setPartyMembers({}, {});
    EXPECT_EQ(changed.count(), afterEmptying) << "nothing to nothing changes nothing";
}

TEST(PartyHuntStorageTest, TotalsStopAtTheEndsOfTheirRange)
{
    constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max();
    TPartyHuntStorage storage;
    // Two members gain the largest value and two waste it, so each plain sum would overflow and
    // has to stop at the largest value. The balances are Largest, 0 and -Largest, which cancel out
    // to a total of 0.
    storage.setPartyMembers(
        { partyMember(1, Largest, 0), partyMember(2, Largest, Largest), partyMember(3, 0, Largest) }, {});
    EXPECT_EQ(storage.getTotalGain(), Largest);
    EXPECT_EQ(storage.getTotalWaste(), Largest);
    EXPECT_EQ(storage.getPartyMembers()[2].m_balance, -Largest);
    EXPECT_EQ(storage.getTotalBalance(), 0);
}

TEST(PartyHuntStorageTest, SettersAnnounceOnlyChanges)
{
    TPartyHuntStorage storage;
    QSignalSpy start(&storage, &TPartyHuntStorage::sessionStartChanged);
    QSignalSpy leader(&storage, &TPartyHuntStorage::partyLeaderIDChanged);
    QSignalSpy lootType(&storage, &TPartyHuntStorage::lootTypeChanged);
    // Each value is set twice, and the second call must stay silent. The loot type is false from
    // the start, so setting it to false is no change even the first time.
    storage.setSessionStart(999880);
    storage.setSessionStart(999880);
    storage.setPartyLeaderID(4);
    storage.setPartyLeaderID(4);
    storage.setLootType(false);
    EXPECT_EQ(start.count(), 1);
    EXPECT_EQ(leader.count(), 1);
    EXPECT_EQ(lootType.count(), 0);
}

} // namespace
