// The real client's prey in the scripted village: the prey dialog shows the
// active rat with its bonus, stars and time, the monsters to choose from and
// the locked slot; a choice and a list reroll go to the world as their
// messages and its answers change the slots, the reroll's gold taken. The
// hunting tasks list the world's races, a task starts after its confirmation
// and the running task shows its progress; the prey widget lists the active
// prey and the hunted race.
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
    openFromTheBar(QStringLiteral("buttonBarButton9"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitForProperty(QStringLiteral("preyDialog visible"), QStringLiteral("true")));
    click(QStringLiteral("preyTabHuntingTasks"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitForTexts(
        QStringLiteral("huntingTaskRaces_0"), { QStringLiteral("Sewer Rat"), QStringLiteral("Frostdrake") }))
        << texts(QStringLiteral("preyHuntingTasksPage")).toStdString();
    EXPECT_EQ(property(QStringLiteral("huntingTaskProgress_1 text")), QStringLiteral("13 / 40"));
    EXPECT_EQ(property(QStringLiteral("huntingTaskUnlockPermanently_2 visible")), QStringLiteral("true"));

    // The sewer rat, second in the list by name.
    click(QStringLiteral("huntingTaskRace_0_1"));
    EXPECT_TRUE(
        waitForProperty(QStringLiteral("huntingTaskCaption_0 text"), QStringLiteral("Selected: Sewer Rat")));
    click(QStringLiteral("huntingTaskConfirm_0"));
    confirm(QStringLiteral("start this hunting task"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([&] { return framesWithOpcode(PreyHuntingTaskActionOpcode) == 1; }))
        << receivedOpcodes();
    EXPECT_EQ(lastMessageBody(PreyHuntingTaskActionOpcode), QByteArray("0003001500"))
        << "slot 0 starts the small hunt of race 21";
    EXPECT_TRUE(waitForProperty(QStringLiteral("huntingTaskProgress_0 text"), QStringLiteral("0 / 100")));
    EXPECT_EQ(property(QStringLiteral("huntingTaskCaption_0 text")), QStringLiteral("Hunting Sewer Rat"));

    click(QStringLiteral("preyDialogClose"));
    openFromTheBar(QStringLiteral("buttonBarButton10"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitForProperty(PreyWidget + QStringLiteral(" visible"), QStringLiteral("true")));
    EXPECT_TRUE(waitForProperty(QStringLiteral("preyWidgetPreyName_0 text"), QStringLiteral("Rat")));
    EXPECT_EQ(property(QStringLiteral("preyWidgetPrey_2 visible")), QStringLiteral("false"))
        << "a locked slot has no line";
    EXPECT_EQ(property(QStringLiteral("preyWidgetTaskName_1 text")), QStringLiteral("Frostdrake"));
    EXPECT_EQ(property(QStringLiteral("preyWidgetTaskName_0 text")), QStringLiteral("Sewer Rat"));
}

} // namespace
