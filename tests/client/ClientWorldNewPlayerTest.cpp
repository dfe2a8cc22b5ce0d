// What a new player reads in the smaller corners of the client, each reached
// as she reaches it.
#include "ClientWorldNewPlayerFixture.h"

#include <QDate>
#include <QDateTime>

namespace {

class ClientWorldNewPlayerTest : public clienttest::ClientWorldNewPlayerFixture {
protected:
    // The texts of the first row of a table that holds the text.
    QString rowHolding(const QString &rowPrefix, const QString &text, int rows)
    {
        for (int row = 0; row < rows; ++row) {
            const QString shown = texts(rowPrefix + QString::number(row));
            if (shown.contains(text))
                return shown;
        }
        return {};
    }
};

TEST_F(ClientWorldNewPlayerTest, TheHighscoresListThePlayerAtHerOwnLevelAndExperience)
{
    enterTheWorld();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(pressBarButton(QStringLiteral("buttonBarButton23"))) << m_output.toStdString();
    ASSERT_TRUE(shows(QStringLiteral("highscoresDialog")));
    ASSERT_TRUE(showsProperty(QStringLiteral("highscoresDialog loading"), "false"));
    QString own;
    EXPECT_TRUE(waitUntil([&] {
        own = rowHolding(QStringLiteral("highscoresRow_"), QStringLiteral("Mira Stonehand"), 20);
        return !own.isEmpty();
    })) << texts(QStringLiteral("highscoresTable")).toStdString();
    // Rank, name, vocation, world, level and experience.
    EXPECT_EQ(own.split(QLatin1Char('|')).mid(1),
        (QStringList { "Mira Stonehand", "Knight", "Aurelia", "8", "4,200" }))
        << own.toStdString();
}

TEST_F(ClientWorldNewPlayerTest, TheSkillsWidgetShowsTheCharactersFoodAndStamina)
{
    enterTheWorld();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(pressBarButton(QStringLiteral("buttonBarButton0"))) << m_output.toStdString();
    // Fed for a quarter of an hour, rested for 42 hours.
    EXPECT_TRUE(waitUntil([&] {
        const QString skills = texts(QStringLiteral("skillColumn"));
        return skills.contains(QStringLiteral("Food|00:15")) &&
            skills.contains(QStringLiteral("Stamina|42:00"));
    })) << texts(QStringLiteral("skillColumn")).toStdString();
}

// The button bar hides the reward wall's button at first: the player shows it
// through the options' page of the bar. Once today's reward is collected the
// button and the character list no longer call for it.
TEST_F(ClientWorldNewPlayerTest, TheDailyRewardNoLongerCallsOnceTodaysRewardIsCollected)
{
    m_world.setRoamInterval(0);
    enterTheWorld();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(clickOn(QStringLiteral("buttonBarOptions"))) << m_output.toStdString();
    ASSERT_TRUE(shows(QStringLiteral("optionsShowAdvancedOptions")));
    ASSERT_TRUE(clickOn(QStringLiteral("optionsShowAdvancedOptions")));
    // Interface, then its button bar.
    ASSERT_TRUE(shows(QStringLiteral("optionsCategory6")));
    ASSERT_TRUE(clickOn(QStringLiteral("optionsCategory6")));
    ASSERT_TRUE(shows(QStringLiteral("optionsCategory17")));
    ASSERT_TRUE(clickOn(QStringLiteral("optionsCategory17")));
    ASSERT_TRUE(shows(QStringLiteral("optionsDisabledButtons")));
    int row = 0;
    while (row < 24 && property(QStringLiteral("optionsDisabledButton%1 text").arg(row)) != "Daily Reward")
        ++row;
    ASSERT_LT(row, 24) << texts(QStringLiteral("optionsDisabledButtons")).toStdString();
    const QString dailyReward = QStringLiteral("optionsDisabledButton%1").arg(row);
    // Brought into the list's view a notch at a time, each once the list has come to rest.
    ASSERT_TRUE(waitUntil([&] {
        if (property(QStringLiteral("optionsDisabledButtons moving")) != QLatin1String("false"))
            return false;
        if (liesWithin(dailyReward, QStringLiteral("optionsDisabledButtons")))
            return true;
        runDriverCommand(QStringLiteral("wheel optionsDisabledButtons 20 20 down"));
        return false;
    }));
    ASSERT_EQ(
        runDriverCommand(QStringLiteral("doubleclick %1 20 10").arg(dailyReward)), QStringLiteral("ok"));
    ASSERT_TRUE(clickOn(QStringLiteral("optionsOkButton")));

    // Up through the temple's door to the altar, the reward shrine.
    ASSERT_TRUE(walk(QStringLiteral("Up"), 14)) << m_output.toStdString();
    ASSERT_TRUE(pressBarButton(QStringLiteral("buttonBarButton11"))) << m_output.toStdString();
    ASSERT_TRUE(showsProperty(QStringLiteral("rewardWallReward_1 enabled"), "true"))
        << m_output.toStdString();
    EXPECT_TRUE(showsProperty(QStringLiteral("buttonBarButton11 highlighted"), "true"))
        << "a reward waits, the button says nothing";

    // Today's reward is a pick of two of the village's goods.
    ASSERT_TRUE(clickOn(QStringLiteral("rewardWallReward_1"), 30, 30));
    ASSERT_TRUE(shows(QStringLiteral("pickItemsOkButton")));
    ASSERT_TRUE(clickOn(QStringLiteral("pickItemsAll_0")));
    ASSERT_TRUE(showsProperty(QStringLiteral("pickItemsOkButton enabled"), "true"));
    ASSERT_TRUE(clickOn(QStringLiteral("pickItemsOkButton")));
    ASSERT_TRUE(showsProperty(QStringLiteral("rewardWallStreakLength text"), "2")) << m_output.toStdString();
    EXPECT_TRUE(showsProperty(QStringLiteral("buttonBarButton11 highlighted"), "false"))
        << "the reward is collected, the button still calls for it";
    EXPECT_EQ(property(QStringLiteral("rewardWallReward_2 enabled")), QStringLiteral("false"))
        << "the next reward waits for tomorrow";

    // Back at the list of characters, hers tells that today's is collected.
    ASSERT_TRUE(clickOn(QStringLiteral("rewardWallCloseButton")));
    ASSERT_TRUE(clickOn(QStringLiteral("buttonBarLogout")));
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Return")), QStringLiteral("ok"));
    ASSERT_TRUE(shows(QStringLiteral("characterTable"))) << m_output.toStdString();
    EXPECT_TRUE(
        showsProperty(QStringLiteral("dailyRewardStatus_0 tooltip"), "Today's daily reward is collected."))
        << property(QStringLiteral("dailyRewardStatus_0 tooltip")).toStdString();
}

TEST_F(ClientWorldNewPlayerTest, TheCalendarOpensOnToday)
{
    startClient({}, {},
        { { QStringLiteral("LD_PRELOAD"), QStringLiteral(DRAVO_CLIENT_DRIVER) },
            { QStringLiteral("DRAVO_DRIVER_COMMAND_FILE"), commandFile() } });
    ASSERT_TRUE(waitForOutput(QStringLiteral("DRIVER login form shown"))) << m_output.toStdString();
    ASSERT_TRUE(shows(QStringLiteral("startScreenCalendarButton"))) << m_output.toStdString();
    ASSERT_TRUE(clickOn(QStringLiteral("startScreenCalendarButton")));
    ASSERT_TRUE(shows(QStringLiteral("calendarGrid"))) << m_output.toStdString();
    const QDate today =
        QDateTime::fromString(property(QStringLiteral("calendarDialog today")), Qt::ISODate).date();
    ASSERT_TRUE(today.isValid()) << property(QStringLiteral("calendarDialog today")).toStdString();
    EXPECT_TRUE(waitUntil([&] {
        return QDateTime::fromString(property(QStringLiteral("calendarGrid selectedDate")), Qt::ISODate)
                   .date() == today;
    })) << "selected: "
        << property(QStringLiteral("calendarGrid selectedDate")).toStdString()
        << ", today: " << today.toString(Qt::ISODate).toStdString();
}

// Without an audio device: the sound pages say so instead of asking for the
// master volume, and the log's lines read as plain English.
TEST_F(ClientWorldNewPlayerTest, WithoutAnAudioDeviceTheSoundPagesAndTheLogSayWhatHappened)
{
    qputenv("ALSOFT_DRIVERS", "no-such-driver");
    enterTheWorld();
    qunsetenv("ALSOFT_DRIVERS");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(clickOn(QStringLiteral("buttonBarOptions"))) << m_output.toStdString();
    ASSERT_TRUE(shows(QStringLiteral("optionsShowAdvancedOptions")));
    ASSERT_TRUE(clickOn(QStringLiteral("optionsShowAdvancedOptions")));
    const QString noDevice =
        QStringLiteral("No sound plays: no audio device could be opened when the client started.");
    // The sound page, and the pages of battle and interface sounds.
    for (int category : { 18, 19, 20 }) {
        SCOPED_TRACE(category);
        ASSERT_TRUE(shows(QStringLiteral("optionsCategory%1").arg(category)));
        ASSERT_TRUE(clickOn(QStringLiteral("optionsCategory%1").arg(category)));
        EXPECT_TRUE(showsProperty(QStringLiteral("optionsSoundDisabledWarning text"), noDevice))
            << property(QStringLiteral("optionsSoundDisabledWarning text")).toStdString();
        EXPECT_EQ(property(QStringLiteral("optionsSoundDisabledWarning visible")), QStringLiteral("true"));
    }

    for (const char *line :
        { "Sound engine could not be initialized", "requested for the character Mira Stonehand" })
        EXPECT_TRUE(m_output.contains(QLatin1String(line))) << line;
    for (const char *slip : { "not not", "Charakter", "first the time", "requested (" })
        EXPECT_FALSE(m_output.contains(QLatin1String(slip))) << slip;
}

} // namespace
