// The demonstration's quest as a player plays it, from what scripts/run.sh
// --scripted-world starts, with the mouse and the keys alone: the quest log
// says who gives "Rats in the Cellar"; its mission ticked in the log shows
// in the quest tracker; Bertram at the bridge gives it when asked about the
// cellar, and the tracker shows it under way; once the rat in the cellar of
// the house south-east of the square is slain, the tracker says so and the
// quest log lists the quest line as completed.
#include "ClientDemoFixture.h"
#include "ClientLoggingRules.h"

namespace {

const QString QuestLine = QStringLiteral("Rats in the Cellar");
const QString QuestTrackerWidget = QStringLiteral("sidebarWidget10");

class ClientWorldCellarQuestTest : public clienttest::ClientDemoFixture {
protected:
    // The client reports where the world puts the player.
    clienttest::TClientLoggingRules m_loggingRules { "movement.debug=true" };

    // The quest log from the bar, with the list of quest lines shown.
    QStringList openTheQuestLog()
    {
        pressBarButton(6);
        QStringList lines;
        EXPECT_TRUE(waitUntil([&] {
            lines = texts(QStringLiteral("questLineList")).split(QLatin1Char('|'));
            return lines.size() > 1;
        })) << m_output.toStdString();
        return lines;
    }

    QString trackedText() { return property(QStringLiteral("questTrackerText_0 text")); }
};

TEST_F(ClientWorldCellarQuestTest, BertramGivesTheCellarQuestTheTrackerFollowsItAndTheRatEndsIt)
{
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());

    // The quest log names who gives the quest.
    const QStringList lines = openTheQuestLog();
    const int line = lines.indexOf(QuestLine);
    ASSERT_GE(line, 0) << lines.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(ok(QStringLiteral("doubleclick questLineRow_%1 20 8").arg(line)));
    ASSERT_TRUE(showsSoon(QStringLiteral("questPartRow_0"))) << m_output.toStdString();
    ASSERT_TRUE(ok(QStringLiteral("click questPartRow_0 20 8")));
    QString description;
    ASSERT_TRUE(waitUntil([&] {
        description = property(QStringLiteral("questPartDescription text"));
        return description.contains(QLatin1String("(not started)"));
    })) << description.toStdString();
    EXPECT_TRUE(description.contains(QLatin1String("Bertram"))) << description.toStdString();

    // Ticked, the mission shows in the tracker as it stands.
    ASSERT_TRUE(ok(QStringLiteral("click questLogOpenTracker 5 5")));
    ASSERT_TRUE(showsSoon(QuestTrackerWidget)) << m_output.toStdString();
    ASSERT_TRUE(ok(QStringLiteral("click questTrackCheckBox 8 8")));
    EXPECT_TRUE(waitUntil([&] { return trackedText() == description; })) << trackedText().toStdString();
    ASSERT_TRUE(ok(QStringLiteral("click questLogCloseButton 5 5")));
    ASSERT_TRUE(ok(QStringLiteral("click questLogCloseButton 5 5")));
    ASSERT_TRUE(waitUntil([this] { return !shown(QStringLiteral("questLogCloseButton")); }));

    // Down to the lane and along it to the bridge, where Bertram stands guard.
    ASSERT_TRUE(walk(QStringLiteral("Down"), 5)) << m_output.toStdString();
    ASSERT_TRUE(walk(QStringLiteral("Right"), 19)) << m_output.toStdString();
    say(QStringLiteral("hi"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([this] { return property(QStringLiteral("chatTab2 text")) == "NPCs"; }))
        << texts(QStringLiteral("chatTabs")).toStdString();
    ASSERT_TRUE(ok(QStringLiteral("click chatTab2 10 5")));
    EXPECT_TRUE(waitUntil([this] {
        return texts(QStringLiteral("mainChatOutput")).contains(QLatin1String("Bertram: Halt!"));
    }));
    EXPECT_TRUE(texts(QStringLiteral("mainChatOutput")).contains(QLatin1String("cellar")))
        << "his greeting names the cellar: " << texts(QStringLiteral("mainChatOutput")).toStdString();
    say(QStringLiteral("cellar"));
    ASSERT_FALSE(HasFatalFailure());
    QString underWay;
    EXPECT_TRUE(waitUntil([&] {
        underWay = trackedText();
        return underWay != description && underWay.contains(QLatin1String("(in progress)"));
    })) << trackedText().toStdString();
    EXPECT_TRUE(
        waitUntil([this] { return property(QStringLiteral("questTrackerRow_0 highlighted")) == "true"; }));

    // Back along the lane to the house's door, in and down its stairs.
    ASSERT_TRUE(walk(QStringLiteral("Left"), 9)) << m_output.toStdString();
    ASSERT_TRUE(walk(QStringLiteral("Down"), 10)) << m_output.toStdString();
    ASSERT_TRUE(walk(QStringLiteral("Left"), 1)) << m_output.toStdString();
    ASSERT_TRUE(stepOnto(QStringLiteral("Left"), 32029, 32040, 8)) << m_output.toStdString();
    measureTheMapWindow();
    ASSERT_TRUE(waitUntil([this] { return texts(QStringLiteral("battleListRows")).contains("Rat"); }))
        << texts(QStringLiteral("battleListRows")).toStdString();
    ASSERT_TRUE(chooseFromMenu(QStringLiteral("battleListEntryName 10 6"), QStringLiteral("Attack")));
    ASSERT_TRUE(waitUntil([this] { return !texts(QStringLiteral("battleListRows")).contains("Rat"); }))
        << "the rat still stands";

    // The tracker tells of the end, and the log lists the quest line as done.
    QString done;
    EXPECT_TRUE(waitUntil([&] {
        done = trackedText();
        return done != underWay && done.contains(QLatin1String("(completed)"));
    })) << trackedText().toStdString();
    EXPECT_TRUE(
        waitUntil([this] { return property(QStringLiteral("questTrackerRow_0 highlighted")) == "true"; }));
    const QStringList after = openTheQuestLog();
    EXPECT_TRUE(after.contains(QuestLine + QStringLiteral(" (completed)")))
        << after.join(QLatin1Char('|')).toStdString();
}

} // namespace
