/*
 * Checks the settings behind the assemble page: number fields that are edited as text, the
 * validation before a team is offered, the conversion to team parameters and on to the protocol
 * message, and the start time manager. The settings tests need no fixture. The manager's tests fix
 * both the time zone and the clock, because the chosen time depends on the current local time.
 */
#include "proto/SocialMessages.pb.h"
#include "teamfinder/values/TeamFinderRecords.h"
#include "teamfinder/view/settings/TTeamSettings.h"

#include <QSignalSpy>

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>

namespace {

using namespace dravo::teamfinder;

QString noTimeText()
{
    return qtTrId("teamfinder_not_time_selected");
}

TEST(TeamSettingsTest, FreshSettingsReadAsTheAssemblePageStartsThem)
{
    TTeamSettings settings;
    EXPECT_EQ(settings.minLevel(), "");
    EXPECT_EQ(settings.maxLevel(), "");
    EXPECT_EQ(settings.teamSize(), "");
    EXPECT_EQ(settings.freeSlots(), "");
    EXPECT_TRUE(settings.druidNeeded() && settings.knightNeeded() && settings.paladinNeeded() &&
        settings.sorcererNeeded());
    EXPECT_TRUE(settings.includeParty());
    const TTeamStartTimeManager &start = settings.startTime();
    EXPECT_EQ(start.localDateString(), noTimeText());
    EXPECT_EQ(start.localTimeString(), noTimeText());
    EXPECT_EQ(start.serverTimeString(), noTimeText());
    EXPECT_EQ(start.hour(), -1);
    EXPECT_EQ(start.minute(), -1);
    EXPECT_EQ(start.getStartTime(), StartImmediately);
}

TEST(TeamSettingsTest, NumberFieldsReadBackWhatWasStored)
{
    TTeamSettings settings;
    QSignalSpy changed(&settings, &TTeamSettings::changed);
    // Text that is no number is stored as 0, and a level of 0 reads back as empty.
    settings.setMinLevel(QStringLiteral("abc"));
    EXPECT_EQ(settings.minLevel(), "");
    settings.setTeamSize(QString());
    EXPECT_EQ(settings.teamSize(), "");
    EXPECT_EQ(changed.count(), 0) << "both were already 0 and not set";
    // Sizes keep "not set" apart from 0, unlike levels: empty text reads back as empty, while "0"
    // and unreadable text both read back as "0".
    settings.setTeamSize(QStringLiteral("0"));
    EXPECT_EQ(settings.teamSize(), "0");
    settings.setFreeSlots(QStringLiteral("x"));
    EXPECT_EQ(settings.freeSlots(), "0");
    settings.setMaxLevel(QStringLiteral("120"));
    settings.setMaxLevel(QStringLiteral("120"));
    // The team size, the free slots and the first "120" each count once; storing the same value
    // again is silent.
    EXPECT_EQ(changed.count(), 3);
}

TEST(TeamSettingsTest, ValidationReportsEveryFailingCheckInItsOrder)
{
    struct TCase {
        // An empty text leaves the field unset, which switches off the checks that need it: a
        // minimum of 50 without a maximum is valid, and so are 9 accepted members without a team
        // size.
        const char *minLevel, *maxLevel, *teamSize, *freeSlots;
        bool startImmediately;
        // Members already accepted take up places: with size 5 and 4 free slots, 0 accepted fits,
        // but 2 accepted would need 6 places. A size of 2 with 3 accepted is a team size error.
        std::uint32_t accepted;
        // Listed in the order of the checks, since the comparison below also compares the order.
        QStringList errors;
    } const cases[] = {
        { "50", "", "", "", true, 0, {} },
        { "50", "40", "", "", true, 0, { "teamfinder_levelrange_error" } },
        { "", "", "5", "4", true, 0, {} },
        { "", "", "5", "4", true, 2, { "teamfinder_freespots_error" } },
        { "", "", "2", "", true, 3, { "teamfinder_teamsize_error" } },
        { "", "", "", "", true, 9, {} },
        { "", "", "", "", false, 0, { "teamfinder_starttime_error" } },
        { "50", "40", "2", "4", false, 3,
            { "teamfinder_levelrange_error", "teamfinder_freespots_error", "teamfinder_starttime_error",
                "teamfinder_teamsize_error" } },
    };
    for (const TCase &c : cases) {
        TTeamSettings settings;
        settings.setMinLevel(QString::fromLatin1(c.minLevel));
        settings.setMaxLevel(QString::fromLatin1(c.maxLevel));
        settings.setTeamSize(QString::fromLatin1(c.teamSize));
        settings.setFreeSlots(QString::fromLatin1(c.freeSlots));
        settings.startTime().setStartImmediately(c.startImmediately);
        QStringList expected;
        // The temporary byte array lives until the end of the statement, long enough for qtTrId to
        // read the id.
        for (const QString &id : c.errors)
            expected << qtTrId(id.toLatin1().constData());
        EXPECT_EQ(validateTeamSettings(settings, c.accepted), expected)
            << c.minLevel << "-" << c.maxLevel << " size " << c.teamSize << " free " << c.freeSlots;
    }
}

TEST(TeamSettingsTest, ParametersGoBothWaysAndIntoTheMessage)
{
    TTeamSettings settings;
    settings.setDruidNeeded(true);
    settings.setKnightNeeded(true);
    settings.setPaladinNeeded(false);
    settings.setSorcererNeeded(false);
    settings.setTeamSize(QStringLiteral("5"));
    TTeamParameters parameters;
    // Set before the fill to show that fillTeamParameters leaves the activity alone.
    parameters.activity = { TTeamActivity::THunt { 3, 7 } };
    settings.fillTeamParameters(parameters);
    EXPECT_EQ(parameters.vocations, (std::set<std::uint8_t> { 1, 4 }));
    EXPECT_EQ(parameters.startTime, StartImmediately);
    EXPECT_EQ(parameters.teamSize, 5u);
    EXPECT_EQ(parameters.freeSlots, TeamSizeNotSet);
    EXPECT_EQ(parameters.activity, (TTeamActivity { TTeamActivity::THunt { 3, 7 } })) << "the activity stays";

    dravo::protobuf::protocol::TeamFinderSettings message;
    fillTeamFinderSettings(message, parameters);
    // Each vocation number is a bit position: knight 1 and druid 4 give 0x02 + 0x10 = 0x12.
    EXPECT_EQ(message.vocation_bits(), 0x12u);
    EXPECT_EQ(message.team_size(), 5u);
    // The unset free slots travel as the marker value 65535, not as 0 or as a missing field.
    EXPECT_EQ(message.taken_slots(), 65535u);
    EXPECT_EQ(message.start_time(), 1u);
    EXPECT_EQ(message.activity().kind(), 2);
    EXPECT_EQ(message.activity().value_2(), 3u);
    EXPECT_EQ(message.activity().value_3(), 7u);
    EXPECT_TRUE(message.has_value_8());

    // Stored parameters that start at once leave the chosen time cleared and
    // the start choice as it was; include party goes off.
    settings.startTime().setStartImmediately(false);
    // Created after the start choice is changed, so it counts just the one signal that
    // applyTeamParameters sends for all fields together.
    QSignalSpy changed(&settings, &TTeamSettings::changed);
    settings.applyTeamParameters(parameters);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(settings.startTime().chosenStartTime(), StartTimeNotSet);
    EXPECT_FALSE(settings.startTime().startImmediately());
    EXPECT_FALSE(settings.includeParty());
    EXPECT_FALSE(settings.paladinNeeded());
    EXPECT_TRUE(settings.knightNeeded());
}

// The manager's clock is the test's: local time in a zone with daylight saving.
class TeamStartTimeTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_oldZone = qgetenv("TZ");
        qputenv("TZ", "Europe/Berlin");
        // Makes the C library read the changed TZ variable again.
        tzset();
    }
    void TearDown() override
    {
        // qgetenv returns an empty array when the variable was not set, and then it has to be
        // removed again.
        if (m_oldZone.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_oldZone);
        tzset();
    }

    QDateTime m_now;
    // The lambda reads m_now at each call, so a test can move the clock by assigning to it. m_now
    // is declared first and therefore exists before the manager does.
    TTeamStartTimeManager m_manager { false, [this] { return m_now; } };
    QByteArray m_oldZone;
};

TEST_F(TeamStartTimeTest, ATimeOfDayIsTheNextOneToCome)
{
    const QDate day(2026, 6, 10);
    QSignalSpy changed(&m_manager, &TTeamStartTimeManager::timeChanged);
    // One second before 10:30, so the choice still falls on the same day.
    m_now = QDateTime(day, QTime(10, 29, 59), Qt::LocalTime);
    m_manager.setTime(10, 30);
    EXPECT_EQ(QDateTime::fromSecsSinceEpoch(m_manager.chosenStartTime()), QDateTime(day, QTime(10, 30)));
    EXPECT_EQ(m_manager.hour(), 10);
    EXPECT_EQ(m_manager.minute(), 30);
    // Half a second past 10:30 is already too late, and the same choice moves to the next day.
    m_now = QDateTime(day, QTime(10, 30, 0, 500), Qt::LocalTime);
    m_manager.setTime(10, 30);
    EXPECT_EQ(
        QDateTime::fromSecsSinceEpoch(m_manager.chosenStartTime()), QDateTime(day.addDays(1), QTime(10, 30)));
    m_manager.setTime(10, 30);
    // A negative hour clears the choice, whatever the minute is.
    m_manager.setTime(-1, 30);
    EXPECT_EQ(m_manager.chosenStartTime(), StartTimeNotSet);
    EXPECT_EQ(changed.count(), 4) << "every choice is announced, also an unchanged one";
    EXPECT_TRUE(m_manager.serverTimeString() == noTimeText());
}

TEST_F(TeamStartTimeTest, ATimeInTheSpringGapMovesToItsEnd)
{
    // On 2026-03-29 Berlin's clocks go from 02:00 straight to 03:00.
    m_now = QDateTime(QDate(2026, 3, 29), QTime(1, 0), Qt::LocalTime);
    m_manager.setTime(2, 30);
    const QDateTime chosen = QDateTime::fromSecsSinceEpoch(m_manager.chosenStartTime(), Qt::LocalTime);
    EXPECT_EQ(chosen.date(), QDate(2026, 3, 29));
    // The time moves to the end of the gap, not to 03:30, which adding the skipped hour would
    // give.
    EXPECT_EQ(chosen.time(), QTime(3, 0));
    EXPECT_TRUE(m_manager.serverTimeString().contains(QStringLiteral("2026-03-29, 03:00")))
        << m_manager.serverTimeString().toStdString();
    EXPECT_TRUE(m_manager.serverTimeString().contains(QStringLiteral("CEST")));
}

TEST_F(TeamStartTimeTest, StartingAtOnceIsNoChosenTime)
{
    QSignalSpy changed(&m_manager, &TTeamStartTimeManager::timeChanged);
    // StartImmediately is a marker and not a time, so the call is ignored here: no signal is sent
    // and the flag is not switched on.
    m_manager.setStartTime(StartImmediately);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(m_manager.startImmediately());
    m_manager.setStartTime(1781000000);
    m_manager.setStartImmediately(true);
    EXPECT_EQ(m_manager.getStartTime(), StartImmediately);
    // The flag only covers the chosen time. Switching it on and off again sends two signals, which
    // with the one for the choice makes 3.
    m_manager.setStartImmediately(false);
    EXPECT_EQ(m_manager.getStartTime(), 1781000000u) << "the earlier choice shows again";
    EXPECT_EQ(changed.count(), 3);
}

} // namespace
