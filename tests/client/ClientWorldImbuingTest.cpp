// The real client at the village's imbuing shrine: with the imbuement
// tracker open, using the shrine opens the dialog for the armour the player
// wears, each slot explained as its caption names it; the first imbuement is chosen with the protection
// charm, asked about and sent as it was chosen; the world's answer shows the slot imbued with its time and
// named after its imbuement, and the tracker lists the armour with its imbuement.
#include "ClientWorldMapWindowFixture.h"
#include "WorldObjectTypes.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// The opcode is the first byte of a sent frame, so it also leads the hex texts compared below: 213
// is d5 and 96 is 60.
constexpr quint8 ImbuingApplyImbuementOpcode = 213;
constexpr quint8 ImbuingCloseDialogOpcode = 215;
constexpr quint8 ImbuingTrackOpcode = 96;
const QString ImbuementTrackerWidget = QStringLiteral("sidebarWidget23");

// Loads the village world file and adds a polling check to the map window fixture. The test drives
// the client through driver commands and reads its items back as text, while the frames it sent
// are counted and compared by opcode.
class ClientWorldImbuingTest : public clienttest::ClientWorldMapWindowFixture {
protected:
    ClientWorldImbuingTest()
        : ClientWorldMapWindowFixture(TScriptedWorld::villageFile(), EAssetSet::TestsWithWorlds)
    {
    }

    void SetUp() override
    {
        ClientWorldMapWindowFixture::SetUp();
        m_world.setRoamInterval(0);
    }

    // Takes the item and its property as one text, such as "imbuingDialog visible", and reads it
    // anew on every try. Values are compared as text, so a boolean is "true" or "false". A timeout
    // returns false instead of failing, which leaves the caller to choose between ASSERT and
    // EXPECT.
    bool waitForShown(const QString &objectAndProperty, const QString &value)
    {
        return waitUntil([&] { return property(objectAndProperty) == value; });
    }
};

TEST_F(ClientWorldImbuingTest, TheShrineImbuesTheWornArmourWithTheCharmAndTheTrackerListsIt)
{
    // North of the shrine, with the tracker's button on the bar.
    m_playerX = 32025;
    m_playerY = 32026;
    m_world.placePlayer({ m_playerX, m_playerY, 7 });
    QJsonObject options = readOptions();
    // Replaces the whole controlButtonsOptions entry and keeps the other options as read. It has
    // to be written before the client enters the world.
    options.insert(QStringLiteral("controlButtonsOptions"),
        QJsonObject {
            { QStringLiteral("enabledButtons"), QJsonArray { QStringLiteral("imbuementTrackerWidget") } } });
    writeOptions(options);
    // Scheme 0 lets a plain right click use an object, which the click on the shrine below relies
    // on.
    useControlScheme(0);
    enterTheWorld();
    // An ASSERT that fails inside a helper leaves only that helper, so the test has to stop itself
    // here.
    ASSERT_FALSE(HasFatalFailure());

    // The button may already be on the bar. The dropdown is clicked only when it is not, as a
    // needless click could change what is shown.
    if (property(QStringLiteral("buttonBarButton19 visible")) != QLatin1String("true")) {
        ASSERT_EQ(runDriverCommand(QStringLiteral("click buttonBarDropdown 10 10")), QStringLiteral("ok"));
    }
    ASSERT_TRUE(waitForShown(QStringLiteral("buttonBarButton19 visible"), QStringLiteral("true")));
    ASSERT_EQ(runDriverCommand(QStringLiteral("click buttonBarButton19 5 5")), QStringLiteral("ok"));
    ASSERT_TRUE(waitForShown(ImbuementTrackerWidget + QStringLiteral(" visible"), QStringLiteral("true")))
        << m_output.toStdString();
    ASSERT_TRUE(waitUntil([&] { return framesWithOpcode(ImbuingTrackOpcode) >= 1; })) << receivedOpcodes();
    // The opcode 60 followed by a single byte of 01.
    EXPECT_EQ(lastFrameWithOpcode(ImbuingTrackOpcode).toHex().toStdString(), "6001");
    // The type id as text, looked up by name, so that the tracker and the dialog can be checked
    // for the same object.
    const QString armour =
        QString::number(dravo::worldobjects::findObjectType(QLatin1String("leather armor"))->id);
    EXPECT_TRUE(waitForShown(QStringLiteral("imbuementTrackerItem_0 objectAppearanceInstanceTypeId"), armour))
        << "the tracker lists the armour with its empty slots";

    // One field south of the player, whose y is 32026, so the shrine is used without walking.
    ASSERT_EQ(runDriverCommand(QStringLiteral("click mapWindow %1 right").arg(at(32025, 32027))), "ok");
    ASSERT_TRUE(waitForShown(QStringLiteral("imbuingDialog visible"), QStringLiteral("true")))
        << receivedOpcodes() << "\n"
        << m_output.toStdString();
    EXPECT_TRUE(waitForShown(QStringLiteral("imbuingItem typeid"), armour));
    EXPECT_EQ(property(QStringLiteral("imbuingDescription text")),
        QStringLiteral("Drains a little of the foe's life with every hit."))
        << "the first imbuement of the first category";
    // The rate without the charm; it has to rise to 100% once the charm is chosen.
    EXPECT_EQ(property(QStringLiteral("imbuingSuccessRate text")), QStringLiteral("60%"));
    EXPECT_EQ(property(QStringLiteral("imbuingSource_0 text")), QStringLiteral("3/2"));
    // The pointer on a slot explains it as its caption names it: the two
    // empty ones can be chosen, the third, which the armour lacks, is locked.
    const struct {
        const char *caption;
        const char *explained;
    } explanations[] = { { "Empty", "select" }, { "Empty", "select" }, { "Locked", "locked" } };
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(property(QStringLiteral("imbuingSlotCaption_%1 text").arg(slot)),
            QLatin1String(explanations[slot].caption));
        ASSERT_EQ(
            runDriverCommand(QStringLiteral("move imbuingSlot_%1 30 30").arg(slot)), QStringLiteral("ok"));
        // The help line follows the pointer, so it is polled. A word in any case is enough: the
        // third slot's caption must be exactly "Locked", while its explanation need only contain
        // "locked".
        EXPECT_TRUE(waitUntil([&] {
            return property(QStringLiteral("imbuingHelpLine text"))
                .contains(QLatin1String(explanations[slot].explained), Qt::CaseInsensitive);
        })) << property(QStringLiteral("imbuingHelpLine text")).toStdString();
    }

    // The charm's explanation is read whole beside the balance, in the room
    // the dialog keeps for it.
    const QString height = property(QStringLiteral("imbuingDialog height"));
    // Moving the pointer here only brings up the explanation; the charm is chosen by the click
    // further down.
    ASSERT_EQ(runDriverCommand(QStringLiteral("move imbuingProtectionButton 5 5")), QStringLiteral("ok"));
    EXPECT_TRUE(waitForShown(QStringLiteral("imbuingHelpLine text"),
        QStringLiteral("The protection charm makes the imbuement succeed for sure.")));
    EXPECT_EQ(property(QStringLiteral("imbuingHelpLine truncated")), QStringLiteral("false"));
    // The height was taken before the explanation appeared, so a dialog that grows to fit the text
    // fails here.
    EXPECT_EQ(property(QStringLiteral("imbuingDialog height")), height);

    ASSERT_EQ(runDriverCommand(QStringLiteral("click imbuingProtectionButton 5 5")), QStringLiteral("ok"));
    EXPECT_TRUE(waitForShown(QStringLiteral("imbuingSuccessRate text"), QStringLiteral("100%")));
    ASSERT_TRUE(waitForShown(QStringLiteral("imbuingImbueButton enabled"), QStringLiteral("true")));
    ASSERT_EQ(runDriverCommand(QStringLiteral("click imbuingImbueButton 5 5")), QStringLiteral("ok"));
    // All three parts are looked for in one reading of the text, so they must stand in the same
    // question.
    EXPECT_TRUE(waitUntil([&] {
        const QString question = property(QStringLiteral("messageText text"));
        return question.contains(QLatin1String("Basic Vampirism")) &&
            question.contains(QLatin1String("100%")) && question.contains(QLatin1String("800 gold"));
    })) << property(QStringLiteral("messageText text")).toStdString();
    // Zero frames at this point ties the single one awaited below to the Return key.
    EXPECT_EQ(framesWithOpcode(ImbuingApplyImbuementOpcode), 0) << "nothing goes before the player agrees";

    ASSERT_EQ(runDriverCommand(QStringLiteral("key Return")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] { return framesWithOpcode(ImbuingApplyImbuementOpcode) == 1; }))
        << receivedOpcodes();
    // Slot 0, imbuement 2, with the protection charm.
    EXPECT_EQ(lastFrameWithOpcode(ImbuingApplyImbuementOpcode).toHex().toStdString(), "d5000200000001");

    // The answer appears in the same item as the question, which also names Basic Vampirism, so
    // the whole text is compared.
    EXPECT_TRUE(waitUntil([&] {
        return property(QStringLiteral("messageText text")) ==
            QLatin1String("Your leather armor is imbued with Basic Vampirism.");
    })) << property(QStringLiteral("messageText text")).toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Return")), QStringLiteral("ok"));
    // Waiting for the time first lets the slot's other values be read once afterwards.
    EXPECT_TRUE(waitForShown(QStringLiteral("imbuingRemainingTime visible"), QStringLiteral("true")))
        << "the slot holds the imbuement now";
    EXPECT_EQ(property(QStringLiteral("imbuingRemainingTime text")), QStringLiteral("20h 0min"));
    EXPECT_EQ(property(QStringLiteral("imbuingClearButton visible")), QStringLiteral("true"));
    EXPECT_EQ(property(QStringLiteral("imbuingSlotCaption_0 text")), QStringLiteral("Basic Vampirism"))
        << "the slot names what it holds";
    // The neighbouring slot must be left as it was.
    EXPECT_EQ(property(QStringLiteral("imbuingSlotCaption_1 text")), QStringLiteral("Empty"));

    // The tracker's entries count from 1 and the dialog's slots from 0, so slot 0 is found here as
    // entry 1 of item 0.
    EXPECT_TRUE(
        waitForShown(QStringLiteral("imbuementTrackerEntry_0_1 name"), QStringLiteral("Basic Vampirism")))
        << "the tracker hears of the new imbuement";
    EXPECT_EQ(property(QStringLiteral("imbuementTrackerEntry_0_1 iconID")), QStringLiteral("2"));
    EXPECT_TRUE(
        property(QStringLiteral("imbuementTrackerEntry_0_1 remainingTime")).startsWith(QLatin1String("20h")));
    // The next entry holds no imbuement, which shows as icon 0.
    EXPECT_EQ(property(QStringLiteral("imbuementTrackerEntry_0_2 iconID")), QStringLiteral("0"));

    ASSERT_EQ(runDriverCommand(QStringLiteral("click imbuingCloseButton 5 5")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([&] { return framesWithOpcode(ImbuingCloseDialogOpcode) == 1; }))
        << receivedOpcodes();
    // Reading a property of an item that no longer exists gives a text starting with "error". A
    // dialog that was merely hidden would give "false" and not pass.
    EXPECT_TRUE(waitUntil([&] {
        return property(QStringLiteral("imbuingDialog visible")).startsWith("error");
    })) << "the dialog is gone";
}

} // namespace
