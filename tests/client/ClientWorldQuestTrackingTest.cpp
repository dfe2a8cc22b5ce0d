// The quest log and the quest tracker as a new player uses them, with the
// sidebar as a first start arranges it: the list of quest lines with its
// buttons inside the dialog's frame at both window sizes, a mission ticked
// in the log shown in the tracker under its name, and a mission the player reads staying
// chosen, with its new text, when the world reports its progress.
#include "ClientWorldNewPlayerFixture.h"

namespace {

class ClientWorldQuestTrackingTest : public clienttest::ClientWorldNewPlayerFixture {
protected:
    void openTheQuestLog()
    {
        enterTheWorld();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(pressBarButton(QStringLiteral("buttonBarButton6"))) << m_output.toStdString();
        // A Baker's Errand, Rats in the Cellar, The Bridge Watch.
        ASSERT_TRUE(shows(QStringLiteral("questLineRow_2"))) << m_output.toStdString();
    }
};

TEST_F(ClientWorldQuestTrackingTest, TheListOfQuestLinesAndItsButtonsStayInTheFrameAtBothSizes)
{
    openTheQuestLog();
    ASSERT_FALSE(HasFatalFailure());
    for (const QSize &size : WindowSizes) {
        SCOPED_TRACE(size.width());
        ASSERT_TRUE(resizeWindow(size));
        EXPECT_TRUE(waitUntil([&] {
            for (const char *inside :
                { "questLineList", "questLogOpenTracker", "questLogShowButton", "questLogCloseButton" }) {
                if (!liesWithin(QLatin1String(inside), QStringLiteral("questLogDialog")))
                    return false;
            }
            return true;
        })) << "the dialog at "
            << runDriverCommand(QStringLiteral("rect questLogDialog")).toStdString()
            << ", its close button at "
            << runDriverCommand(QStringLiteral("rect questLogCloseButton")).toStdString();
        const QString findings = runDriverCommand(QStringLiteral("check questLogDialog"));
        EXPECT_EQ(findings, QStringLiteral("ok")) << findings.toStdString();
    }
}

TEST_F(ClientWorldQuestTrackingTest, AMissionTickedInTheLogShowsInTheTracker)
{
    openTheQuestLog();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(runDriverCommand(QStringLiteral("doubleclick questLineRow_1 20 8")), QStringLiteral("ok"));
    ASSERT_TRUE(shows(QStringLiteral("questPartRow_0"))) << m_output.toStdString();
    ASSERT_TRUE(clickOn(QStringLiteral("questPartRow_0"), 20, 8));
    const QString mission = texts(QStringLiteral("questPartRow_0")).remove(QLatin1Char('|'));
    ASSERT_FALSE(mission.isEmpty());
    QString description;
    ASSERT_TRUE(waitUntil(
        [&] { return !(description = property(QStringLiteral("questPartDescription text"))).isEmpty(); }));
    ASSERT_TRUE(showsProperty(QStringLiteral("questTrackCheckBox enabled"), "true"));
    ASSERT_TRUE(clickOn(QStringLiteral("questTrackCheckBox"), 10, 10));
    ASSERT_TRUE(showsProperty(QStringLiteral("questTrackCheckBox checked"), "true")) << worldsView();

    ASSERT_TRUE(clickOn(QStringLiteral("questLogOpenTracker"))) << m_output.toStdString();
    ASSERT_TRUE(shows(QStringLiteral("questTrackerList"))) << m_output.toStdString();
    // Shown where the player reads it, under the mission's name, inside the
    // tracker's list, at both sizes.
    for (const QSize &size : WindowSizes) {
        SCOPED_TRACE(size.width());
        ASSERT_TRUE(resizeWindow(size));
        EXPECT_TRUE(waitUntil([&] {
            return property(QStringLiteral("questTrackerTitle_0 text")) == mission &&
                liesWithin(QStringLiteral("questTrackerTitle_0"), QStringLiteral("questTrackerList"));
        })) << "the mission's name is "
            << property(QStringLiteral("questTrackerTitle_0 text")).toStdString() << " at "
            << runDriverCommand(QStringLiteral("rect questTrackerTitle_0")).toStdString() << ", not "
            << mission.toStdString();
        EXPECT_TRUE(waitUntil([&] {
            return property(QStringLiteral("questTrackerText_0 text")) == description &&
                liesWithin(QStringLiteral("questTrackerText_0"), QStringLiteral("questTrackerList"));
        })) << "the tracker's list at "
            << runDriverCommand(QStringLiteral("rect questTrackerList")).toStdString()
            << ", its first entry at "
            << runDriverCommand(QStringLiteral("rect questTrackerText_0")).toStdString() << ": "
            << property(QStringLiteral("questTrackerText_0 text")).toStdString();
    }
}

// Ticked, "Count the Wolves" advances at once: the world reports one of two
// wolves counted. The open mission takes the new text where the player reads
// it, stays chosen, and its box stays ticked and in reach to untick.
TEST_F(ClientWorldQuestTrackingTest, AnAdvancingMissionStaysChosenWithItsNewText)
{
    openTheQuestLog();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(runDriverCommand(QStringLiteral("doubleclick questLineRow_2 20 8")), QStringLiteral("ok"));
    ASSERT_TRUE(showsProperty(QStringLiteral("questPartRow_0 visible"), "true")) << m_output.toStdString();
    ASSERT_TRUE(showsProperty(QStringLiteral("questLineNameLabel text"), "The Bridge Watch"));
    ASSERT_TRUE(clickOn(QStringLiteral("questPartRow_0"), 20, 8));
    ASSERT_TRUE(showsProperty(QStringLiteral("questPartDescription text"),
        QStringLiteral("Count the wolves in the fields across the river. (in progress)")));
    ASSERT_TRUE(showsProperty(QStringLiteral("questTrackCheckBox enabled"), "true"));
    ASSERT_TRUE(clickOn(QStringLiteral("questTrackCheckBox"), 10, 10));

    EXPECT_TRUE(showsProperty(QStringLiteral("questPartDescription text"),
        QStringLiteral("One of two wolves counted. (in progress)")))
        << property(QStringLiteral("questPartDescription text")).toStdString();
    EXPECT_EQ(property(QStringLiteral("questLogDialog selectedPartRow")), QStringLiteral("0"));
    EXPECT_EQ(property(QStringLiteral("questPartRow_0 color")), QStringLiteral("#3c5a7a"))
        << "the mission no longer shows as chosen";
    EXPECT_EQ(property(QStringLiteral("questTrackCheckBox checked")), QStringLiteral("true"));
    EXPECT_EQ(property(QStringLiteral("questTrackCheckBox enabled")), QStringLiteral("true"));
    // Unticked where it stands, it is tracked no more.
    ASSERT_TRUE(clickOn(QStringLiteral("questTrackCheckBox"), 10, 10));
    EXPECT_TRUE(showsProperty(QStringLiteral("questTrackCheckBox checked"), "false"));
    EXPECT_EQ(property(QStringLiteral("questPartDescription text")),
        QStringLiteral("One of two wolves counted. (in progress)"));
}

} // namespace
