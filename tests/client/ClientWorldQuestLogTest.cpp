// The real client's quest log in the scripted village: the button bar opens
// the quest log, which lists the world's three quest lines; a quest line
// shows its missions, and ticking a mission asks the world to track it; the
// quest tracker lists the mission with the progress the world reports and
// highlights that report for five seconds.
#include "ClientWorldMapWindowFixture.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>

namespace {

constexpr quint8 QuestLogTrackQuestflagsOpcode = 208;
constexpr quint8 QuestLogGetQuestLogOpcode = 240;
const QString QuestTrackerWidget = QStringLiteral("sidebarWidget10");

class ClientWorldQuestLogTest : public clienttest::ClientWorldMapWindowFixture {
protected:
    ClientWorldQuestLogTest()
        : ClientWorldMapWindowFixture(TScriptedWorld::villageFile(), EAssetSet::TestsWithWorlds)
    {
    }

    void SetUp() override
    {
        ClientWorldMapWindowFixture::SetUp();
        m_world.setRoamInterval(0);
    }
};

TEST_F(ClientWorldQuestLogTest, AMissionTickedInTheQuestLogIsTrackedAndItsProgressHighlighted)
{
    QJsonObject options = readOptions();
    options.insert(QStringLiteral("controlButtonsOptions"),
        QJsonObject { { QStringLiteral("enabledButtons"),
            QJsonArray { QStringLiteral("questDialog"), QStringLiteral("questTrackerWidget") } } });
    writeOptions(options);
    useControlScheme(0);
    enterTheGameScreen();
    ASSERT_FALSE(HasFatalFailure());
    // After login the client asks the world to track what the character had
    // stored: nothing yet.
    ASSERT_TRUE(waitUntil([this] { return !messagesWithOpcode(QuestLogTrackQuestflagsOpcode).isEmpty(); }))
        << worldsView();
    EXPECT_EQ(messagesWithOpcode(QuestLogTrackQuestflagsOpcode), QStringList { QStringLiteral("d000") });
    ASSERT_EQ(runDriverCommand(QStringLiteral("resize 1600 1000")), QStringLiteral("ok"));

    ASSERT_TRUE(waitUntil([this] { return property(QStringLiteral("buttonBarButton6 visible")) == "true"; }))
        << m_output.toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("click buttonBarButton6 5 5")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return framesWithOpcode(QuestLogGetQuestLogOpcode) == 1; }))
        << worldsView();
    // Sorted by name, capitals first; the finished errand says so.
    EXPECT_TRUE(waitUntil([this] {
        return texts(QStringLiteral("questLineList")) ==
            QLatin1String("A Baker's Errand (completed)|Rats in the Cellar|The Bridge Watch");
    })) << texts(QStringLiteral("questLineList")).toStdString();

    ASSERT_EQ(runDriverCommand(QStringLiteral("doubleclick questLineRow_2 20 8")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([this] {
        return texts(QStringLiteral("questPartList")) == QLatin1String("Count the Wolves|Greet the Guard");
    })) << texts(QStringLiteral("questPartList")).toStdString();
    EXPECT_EQ(property(QStringLiteral("questLineNameLabel text")), QStringLiteral("The Bridge Watch"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("click questPartRow_0 20 8")), QStringLiteral("ok"));
    EXPECT_EQ(property(QStringLiteral("questPartDescription text")),
        QStringLiteral("Count the wolves in the fields across the river. (in progress)"));
    EXPECT_EQ(property(QStringLiteral("questTrackCheckBox checked")), QStringLiteral("false"));

    // The tracker first, so that it is there when the world's report arrives.
    ASSERT_EQ(runDriverCommand(QStringLiteral("click questLogOpenTracker 5 5")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] {
        return property(QuestTrackerWidget + QStringLiteral(" visible")) == "true";
    })) << m_output.toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("click questTrackCheckBox 8 8")), QStringLiteral("ok"));
    QElapsedTimer sinceTicked;
    sinceTicked.start();
    ASSERT_TRUE(waitUntil([this] { return messagesWithOpcode(QuestLogTrackQuestflagsOpcode).size() == 2; }))
        << worldsView();
    // The whole set: one quest flag, 102.
    EXPECT_EQ(messagesWithOpcode(QuestLogTrackQuestflagsOpcode).at(1), QStringLiteral("d0016600"));
    EXPECT_TRUE(
        waitUntil([this] { return property(QStringLiteral("questTrackCheckBox checked")) == "true"; }));

    EXPECT_TRUE(waitUntil([this] {
        return texts(QuestTrackerWidget).contains(QStringLiteral("One of two wolves counted. (in progress)"));
    })) << texts(QuestTrackerWidget).toStdString();
    EXPECT_TRUE(
        waitUntil([this] { return property(QStringLiteral("questTrackerRow_0 highlighted")) == "true"; }));
    EXPECT_TRUE(
        waitUntil([this] { return property(QStringLiteral("questTrackerRow_0 highlighted")) == "false"; }));
    EXPECT_GE(sinceTicked.elapsed(), 5000) << "the highlight lasts five seconds from the report";
    EXPECT_EQ(property(QStringLiteral("questTrackerText_0 text")),
        QStringLiteral("One of two wolves counted. (in progress)"));
}

} // namespace
