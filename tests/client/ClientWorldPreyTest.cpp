// The real client's prey in the scripted village: the prey dialog shows the
// active rat with its bonus, stars and time, the monsters to choose from and
// the locked slot; a choice and a list reroll go to the world as their
// messages and its answers change the slots, the reroll's gold taken. The
// hunting tasks list the village's creatures, a task starts after its
// confirmation and the running task shows its progress; the prey widget
// lists the active prey and the hunted race. A task chosen from all races,
// for the wildcards the button names, is done by killing the village's rats
// until the world counts it finished and its reward is claimed.
#include "ClientWorldMapWindowFixture.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace {

constexpr quint8 PreyActionOpcode = 235;
constexpr quint8 PreyHuntingTaskActionOpcode = 186;
const QString PreyWidget = QStringLiteral("sidebarWidget5");

class ClientWorldPreyTest : public clienttest::ClientWorldMapWindowFixture {
protected:
    ClientWorldPreyTest()
        : ClientWorldMapWindowFixture(TScriptedWorld::villageFile(), EAssetSet::TestsWithWorlds)
    {
    }

    void SetUp() override
    {
        ClientWorldMapWindowFixture::SetUp();
        m_world.setRoamInterval(0);
    }

    bool waitForTexts(const QString &item, const QStringList &parts)
    {
        return waitUntil([&] {
            const QString shown = texts(item);
            return std::all_of(parts.begin(), parts.end(),
                [&shown](const QString &part) { return shown.contains(part, Qt::CaseInsensitive); });
        });
    }

    bool waitForProperty(const QString &objectAndName, const QString &value)
    {
        return waitUntil([&] { return property(objectAndName) == value; });
    }

    // The last client message of a kind, without its opcode, as hex.
    QByteArray lastMessageBody(quint8 opcode) const
    {
        QByteArray body;
        for (const auto &frame : m_server.frames()) {
            if (!frame.message.isEmpty() && static_cast<quint8>(frame.message.at(0)) == opcode)
                body = frame.message.mid(1).toHex();
        }
        return body;
    }

    void enterWithThePreyButtons()
    {
        QJsonObject options = readOptions();
        options.insert(QStringLiteral("controlButtonsOptions"),
            QJsonObject { { QStringLiteral("enabledButtons"),
                QJsonArray { QStringLiteral("preyDialog"), QStringLiteral("preyWidget") } } });
        writeOptions(options);
        useControlScheme(0);
        enterTheGameScreen();
    }

    void click(const QString &item)
    {
        ASSERT_EQ(runDriverCommand(QStringLiteral("click %1 5 5").arg(item)), QStringLiteral("ok"))
            << item.toStdString();
    }

    void openFromTheBar(const QString &button)
    {
        if (property(button + QStringLiteral(" visible")) != QLatin1String("true"))
            click(QStringLiteral("buttonBarDropdown"));
        ASSERT_TRUE(waitForProperty(button + QStringLiteral(" visible"), QStringLiteral("true")));
        click(button);
    }

    // The prey dialog from the bar, at its hunting tasks.
    void openTheHuntingTasks()
    {
        openFromTheBar(QStringLiteral("buttonBarButton9"));
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(waitForProperty(QStringLiteral("preyDialog visible"), QStringLiteral("true")));
        click(QStringLiteral("preyTabHuntingTasks"));
    }

    // Accepts the open confirmation with its Return key.
    void confirm(const QString &expectedText)
    {
        ASSERT_TRUE(waitUntil([&] {
            return property(QStringLiteral("messageText text")).contains(expectedText);
        })) << property(QStringLiteral("messageText text")).toStdString();
        ASSERT_EQ(runDriverCommand(QStringLiteral("key Return")), QStringLiteral("ok"));
    }
};

TEST_F(ClientWorldPreyTest, ThePreyDialogShowsTheSlotsAndAChoiceAndARerollChangeThem)
{
    enterWithThePreyButtons();
    ASSERT_FALSE(HasFatalFailure());
    openFromTheBar(QStringLiteral("buttonBarButton9"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitForProperty(QStringLiteral("preyDialog visible"), QStringLiteral("true")))
        << m_output.toStdString();

    EXPECT_TRUE(waitForProperty(QStringLiteral("preySlotCaption_0 text"), QStringLiteral("Rat")));
    EXPECT_EQ(property(QStringLiteral("preySlotBonus_0 text")), QStringLiteral("+15% Damage Boost"));
    EXPECT_EQ(property(QStringLiteral("preySlotStars_0 text")),
        QString(4, QChar(0x2605)) + QString(6, QChar(0x2606)));
    EXPECT_EQ(property(QStringLiteral("preySlotTimeLeft_0 text")), QStringLiteral("01:30 left"));
    EXPECT_EQ(property(QStringLiteral("preySlotCaption_1 text")), QStringLiteral("Select your prey"));
    EXPECT_EQ(property(QStringLiteral("preySlotMonster_1_2 visible")), QStringLiteral("true"));
    EXPECT_EQ(property(QStringLiteral("preySlotCaption_2 text")), QStringLiteral("Locked"));
    EXPECT_EQ(property(QStringLiteral("preySlotUnlockTemporarily_2 visible")), QStringLiteral("true"));

    // The wolf, first of the second slot's list.
    click(QStringLiteral("preySlotMonster_1_0"));
    EXPECT_TRUE(waitForProperty(QStringLiteral("preySlotConfirm_1 enabled"), QStringLiteral("true")));
    click(QStringLiteral("preySlotConfirm_1"));
    ASSERT_TRUE(waitUntil([&] { return framesWithOpcode(PreyActionOpcode) == 1; })) << receivedOpcodes();
    EXPECT_EQ(lastMessageBody(PreyActionOpcode), QByteArray("010200")) << "slot 1 takes monster 0";
    EXPECT_TRUE(waitForProperty(QStringLiteral("preySlotCaption_1 text"), QStringLiteral("Wolf")));
    EXPECT_EQ(property(QStringLiteral("preySlotTimeLeft_1 text")), QStringLiteral("02:00 left"));

    // The first slot's list is not free yet: the reroll costs 200 of the 1,080 gold.
    ASSERT_TRUE(waitForTexts(QStringLiteral("preyDialog"), { QStringLiteral("1,080") }));
    click(QStringLiteral("preySlotListReroll_0"));
    confirm(QStringLiteral("1,080"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([&] { return framesWithOpcode(PreyActionOpcode) == 2; })) << receivedOpcodes();
    EXPECT_EQ(lastMessageBody(PreyActionOpcode), QByteArray("0000")) << "a list reroll of slot 0";
    EXPECT_TRUE(waitForProperty(QStringLiteral("preySlotMonster_0_1 visible"), QStringLiteral("true")))
        << "the world offers the first slot two monsters";
    EXPECT_TRUE(waitForTexts(QStringLiteral("preyDialog"), { QStringLiteral("880") }))
        << "the gold was taken";
}

TEST_F(ClientWorldPreyTest, AHuntingTaskStartsAndTheWidgetShowsThePreyAndTheHunt)
{
    enterWithThePreyButtons();
    ASSERT_FALSE(HasFatalFailure());
    openTheHuntingTasks();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(
        waitForTexts(QStringLiteral("huntingTaskRaces_0"), { QStringLiteral("Rat"), QStringLiteral("Wolf") }))
        << texts(QStringLiteral("preyHuntingTasksPage")).toStdString();
    EXPECT_EQ(property(QStringLiteral("huntingTaskProgress_1 text")), QStringLiteral("1 / 3"))
        << "one of the three wolves the task asks for";
    EXPECT_EQ(property(QStringLiteral("huntingTaskUnlockPermanently_2 visible")), QStringLiteral("true"));

    // The wolf, second in the list by name.
    click(QStringLiteral("huntingTaskRace_0_1"));
    EXPECT_TRUE(
        waitForProperty(QStringLiteral("huntingTaskCaption_0 text"), QStringLiteral("Selected: Wolf")));
    click(QStringLiteral("huntingTaskConfirm_0"));
    confirm(QStringLiteral("start this hunting task"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([&] { return framesWithOpcode(PreyHuntingTaskActionOpcode) == 1; }))
        << receivedOpcodes();
    EXPECT_EQ(lastMessageBody(PreyHuntingTaskActionOpcode), QByteArray("0003001b00"))
        << "slot 0 starts the small hunt of race 27";
    EXPECT_TRUE(waitForProperty(QStringLiteral("huntingTaskProgress_0 text"), QStringLiteral("0 / 3")));
    EXPECT_EQ(property(QStringLiteral("huntingTaskCaption_0 text")), QStringLiteral("Hunting Wolf"));

    click(QStringLiteral("preyDialogClose"));
    openFromTheBar(QStringLiteral("buttonBarButton10"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitForProperty(PreyWidget + QStringLiteral(" visible"), QStringLiteral("true")));
    EXPECT_TRUE(waitForProperty(QStringLiteral("preyWidgetPreyName_0 text"), QStringLiteral("Rat")));
    EXPECT_EQ(property(QStringLiteral("preyWidgetPrey_2 visible")), QStringLiteral("false"))
        << "a locked slot has no line";
    EXPECT_EQ(property(QStringLiteral("preyWidgetTaskName_1 text")), QStringLiteral("Wolf"));
    EXPECT_EQ(property(QStringLiteral("preyWidgetTaskName_0 text")), QStringLiteral("Wolf"));
}

// A player who wants a task of her own pays the wildcards "Select from All"
// names, as the world takes them, searches the village's creatures by name,
// takes the rat's small task and kills the rat by the bridge as it comes
// back: every kill moves the task's progress, as the world counts it, until
// the task is done and its reward is claimed.
TEST_F(ClientWorldPreyTest, ATaskChosenFromAllRacesIsDoneByKillingTheVillagesRats)
{
    const dravo::testserver::TWorldPosition rat { 32052, 32020, 7 };
    m_world.placePlayer({ rat.x - 1, rat.y, rat.z });
    m_playerX = rat.x - 1;
    m_playerY = rat.y;
    m_world.setCombatInterval(50);
    m_world.setRespawnDelay(100);
    ASSERT_NE(m_world.creatureOn(rat), 0u) << "the village's rat by the bridge";
    enterWithThePreyButtons();
    ASSERT_FALSE(HasFatalFailure());
    measureTheMapWindow();
    ASSERT_FALSE(HasFatalFailure());
    openTheHuntingTasks();
    ASSERT_FALSE(HasFatalFailure());

    // The button names its price, the confirmation the wildcards she has,
    // and the world takes that price.
    const quint32 wildcards = m_world.preyWildcards();
    ASSERT_TRUE(waitUntil([&] {
        return property(QStringLiteral("huntingTaskSelectAll_0 enabled")) == QLatin1String("true");
    })) << texts(QStringLiteral("huntingTaskSlot_0")).toStdString();
    EXPECT_TRUE(texts(QStringLiteral("huntingTaskSlot_0")).contains(QLatin1String("Select from All")))
        << texts(QStringLiteral("huntingTaskSlot_0")).toStdString();
    click(QStringLiteral("huntingTaskSelectAll_0"));
    confirm(QStringLiteral("This costs 5 of your %1 Prey Wildcards.").arg(wildcards));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(waitUntil([&] { return m_world.preyWildcards() == wildcards - 5; }))
        << m_world.preyWildcards();

    // Every creature of the village is offered, and the search finds each by its name.
    ASSERT_TRUE(waitForProperty(QStringLiteral("huntingTaskSearch_0 visible"), QStringLiteral("true")));
    ASSERT_TRUE(
        waitForTexts(QStringLiteral("huntingTaskRaces_0"), { QStringLiteral("Rat"), QStringLiteral("Wolf") }))
        << texts(QStringLiteral("huntingTaskRaces_0")).toStdString();
    const auto search = [&](const QString &name) {
        ASSERT_EQ(runDriverCommand(QStringLiteral("click huntingTaskSearch_0 10 10")), QStringLiteral("ok"));
        ASSERT_EQ(runDriverCommand(QStringLiteral("key Ctrl+A")), QStringLiteral("ok"));
        ASSERT_EQ(runDriverCommand(QStringLiteral("type huntingTaskSearch_0 ") + name), QStringLiteral("ok"));
    };
    search(QStringLiteral("Wolf"));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(waitUntil([&] {
        return texts(QStringLiteral("huntingTaskRaces_0")) == QLatin1String("Wolf");
    })) << texts(QStringLiteral("huntingTaskRaces_0")).toStdString();
    search(QStringLiteral("Rat"));
    ASSERT_FALSE(HasFatalFailure());
    // The rat is her prey, which the list marks.
    ASSERT_TRUE(waitUntil([&] {
        return texts(QStringLiteral("huntingTaskRaces_0")) == QStringLiteral("\u25cf Rat");
    })) << texts(QStringLiteral("huntingTaskRaces_0")).toStdString();

    click(QStringLiteral("huntingTaskRace_0_0"));
    ASSERT_TRUE(
        waitForProperty(QStringLiteral("huntingTaskCaption_0 text"), QStringLiteral("Selected: Rat")));
    EXPECT_EQ(property(QStringLiteral("huntingTaskSmall_0 text")), QStringLiteral("4"))
        << "as many rats as the village holds";
    click(QStringLiteral("huntingTaskConfirm_0"));
    confirm(QStringLiteral("start this hunting task"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitForProperty(QStringLiteral("huntingTaskProgress_0 text"), QStringLiteral("0 / 4")));
    EXPECT_EQ(lastMessageBody(PreyHuntingTaskActionOpcode), QByteArray("0003002600"))
        << "slot 0 starts the small hunt of race 38";
    click(QStringLiteral("preyDialogClose"));
    ASSERT_FALSE(HasFatalFailure());

    // The rat killed as it comes back, four times; after the first kill and
    // the last the task shows the world's count.
    const auto killTheRat = [&](int kill) {
        SCOPED_TRACE(kill);
        quint32 ratID = 0;
        ASSERT_TRUE(waitUntil([&] { return (ratID = m_world.creatureOn(rat)) != 0; }));
        ASSERT_EQ(runDriverCommand(QStringLiteral("click mapWindow %1 right").arg(at(rat.x, rat.y))),
            QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil([&] { return !m_world.isAlive(ratID); })) << m_output.toStdString();
        EXPECT_EQ(m_world.huntingTask(0).amountHunted, kill);
    };
    killTheRat(1);
    ASSERT_FALSE(HasFatalFailure());
    openTheHuntingTasks();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(waitForProperty(QStringLiteral("huntingTaskProgress_0 text"), QStringLiteral("1 / 4")));
    click(QStringLiteral("preyDialogClose"));
    ASSERT_FALSE(HasFatalFailure());
    for (int kill = 2; kill <= 4; ++kill) {
        killTheRat(kill);
        ASSERT_FALSE(HasFatalFailure());
    }
    EXPECT_EQ(m_world.huntingTask(0).state, 5) << "the world counts the task done";
    openTheHuntingTasks();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(waitForProperty(QStringLiteral("huntingTaskProgress_0 text"), QStringLiteral("4 / 4")));
    ASSERT_TRUE(
        waitForProperty(QStringLiteral("huntingTaskCaption_0 text"), QStringLiteral("Rat completed")));
    ASSERT_TRUE(waitForProperty(QStringLiteral("huntingTaskClaim_0 enabled"), QStringLiteral("true")));
    const quint32 tokens = m_world.huntingTaskTokens();
    click(QStringLiteral("huntingTaskClaim_0"));
    EXPECT_TRUE(waitUntil([&] { return m_world.huntingTaskTokens() > tokens; }))
        << "the reward was not given";
}

} // namespace
