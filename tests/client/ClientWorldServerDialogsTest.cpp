// The server's own dialogs in the real client and the scripted village: a
// text to read, a list to edit, a question with buttons and choices, death of
// each kind, blessings, premium advertisements and inspections open their
// dialogs, and each answer reaches the world byte for byte. What the world
// writes as markup is shown as text, but in the inspections' details, whose
// markup takes effect with nothing in it fetched.
#include "ClientWorldFixture.h"

#include <QtEndian>

namespace {

constexpr quint8 ServerDialogsEnterWorldOpcode = 15;
constexpr quint8 ServerDialogsEditListOpcode = 138;
constexpr quint8 ServerDialogsEditTextOpcode = 137;
constexpr quint8 ServerDialogsInspectObjectOpcode = 205;
constexpr quint8 ServerDialogsAnswerModalDialogOpcode = 249;

// Little-endian fields, as the client writes them.
QByteArray serverDialogsU32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray serverDialogsText(const QByteArray &text)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(static_cast<quint16>(text.size()), bytes.data());
    return bytes + text;
}

class ClientWorldServerDialogsTest : public clienttest::ClientWorldFixture {
protected:
    ClientWorldServerDialogsTest()
        : ClientWorldFixture(TScriptedWorld::villageFile(), EAssetSet::TestsWithWorlds)
    {
    }

    void SetUp() override
    {
        ClientWorldFixture::SetUp();
        // The village treats Mira as a free account; the login service says
        // the same, because the premium panel decides at the session's start
        // whether it shows, and stays hidden for a premium account without end.
        TLoginServiceTestServer::TAccount account = m_service.account();
        account.session = TLoginServiceTestServer::session(QStringLiteral("session-key-1"), false);
        m_service.setAccount(account);
    }

    QString texts(const QString &objectName)
    {
        return runDriverCommand(QStringLiteral("texts ") + objectName);
    }

    void click(const QString &objectName)
    {
        EXPECT_EQ(runDriverCommand(QStringLiteral("click %1 5 5").arg(objectName)), QStringLiteral("ok"))
            << objectName.toStdString();
    }

    void press(const QString &key)
    {
        EXPECT_EQ(runDriverCommand(QStringLiteral("key ") + key), QStringLiteral("ok")) << key.toStdString();
    }

    // The messages of one kind the world received, in order.
    QList<QByteArray> received(quint8 opcode) const
    {
        QList<QByteArray> messages;
        for (const auto &frame : m_server.frames()) {
            if (!frame.message.isEmpty() && static_cast<quint8>(frame.message.at(0)) == opcode)
                messages.append(frame.message);
        }
        return messages;
    }

    bool waitForMessages(quint8 opcode, int count)
    {
        return waitUntil([&] { return received(opcode).size() >= count; });
    }

    QByteArray modalAnswer(quint8 button, quint8 choice) const
    {
        return QByteArray(1, static_cast<char>(ServerDialogsAnswerModalDialogOpcode)) +
            serverDialogsU32(TScriptedWorld::FerryDialogID) + QByteArray(1, static_cast<char>(button)) +
            QByteArray(1, static_cast<char>(choice));
    }
};

TEST_F(ClientWorldServerDialogsTest, TextsListsAndQuestionsOpenTheirDialogsAndTheAnswersReachTheWorld)
{
    enterTheGameScreen();

    // A sign's text is read only: its one button closes it and sends nothing.
    m_world.showSignText();
    ASSERT_TRUE(waitForShown(QStringLiteral("editTextDialog"))) << m_output.toStdString();
    EXPECT_TRUE(texts(QStringLiteral("editTextDialog")).contains(QLatin1String("<b>and</b>")))
        << texts(QStringLiteral("editTextDialog")).toStdString();
    EXPECT_EQ(property(QStringLiteral("editTextOkButton visible")), QStringLiteral("false"));
    click(QStringLiteral("editTextCancelButton"));
    ASSERT_TRUE(waitUntilGone(QStringLiteral("editTextDialog")));

    // The guest list is edited and sent back under the world's identifier.
    m_world.askForGuestList();
    ASSERT_TRUE(waitForShown(QStringLiteral("editTextArea")));
    EXPECT_EQ(runDriverCommand(QStringLiteral("type editTextArea , Alma")), QStringLiteral("ok"));
    click(QStringLiteral("editTextOkButton"));
    ASSERT_TRUE(waitForMessages(ServerDialogsEditListOpcode, 1)) << worldsView();
    EXPECT_EQ(received(ServerDialogsEditListOpcode).first(),
        QByteArray(1, static_cast<char>(ServerDialogsEditListOpcode)) + QByteArray(1, '\1') +
            serverDialogsU32(TScriptedWorld::EditListID) + serverDialogsText("Tomas Ashdown, Alma"));
    EXPECT_TRUE(waitUntilGone(QStringLiteral("editTextDialog")));
    EXPECT_TRUE(received(ServerDialogsEditTextOpcode).isEmpty());

    // A blank letter is written and sent back under its identifier.
    m_world.askForLetter();
    ASSERT_TRUE(waitForShown(QStringLiteral("editTextOkButton")));
    EXPECT_EQ(runDriverCommand(QStringLiteral("type editTextArea Dear Tomas")), QStringLiteral("ok"));
    click(QStringLiteral("editTextOkButton"));
    ASSERT_TRUE(waitForMessages(ServerDialogsEditTextOpcode, 1)) << worldsView();
    EXPECT_EQ(received(ServerDialogsEditTextOpcode).first(),
        QByteArray(1, static_cast<char>(ServerDialogsEditTextOpcode)) +
            serverDialogsU32(TScriptedWorld::LetterEditID) + serverDialogsText("Dear Tomas"));
    EXPECT_TRUE(waitUntilGone(QStringLiteral("editTextDialog")));

    // Escape answers with the world's escape button and the chosen row (the
    // first, unless the player picks another); a click with its own button.
    m_world.askForFerry();
    ASSERT_TRUE(waitForShown(QStringLiteral("serverModalDialog")));
    EXPECT_TRUE(texts(QStringLiteral("serverModalDialog")).contains(QLatin1String("South shore")));
    press(QStringLiteral("Escape"));
    ASSERT_TRUE(waitForMessages(ServerDialogsAnswerModalDialogOpcode, 1)) << worldsView();
    ASSERT_TRUE(waitUntilGone(QStringLiteral("serverModalDialog")));
    m_world.askForFerry();
    ASSERT_TRUE(waitForShown(QStringLiteral("serverModalDialog")));
    click(QStringLiteral("serverModalDialogButton0"));
    ASSERT_TRUE(waitForMessages(ServerDialogsAnswerModalDialogOpcode, 2)) << worldsView();
    EXPECT_EQ(received(ServerDialogsAnswerModalDialogOpcode),
        (QList<QByteArray> {
            modalAnswer(TScriptedWorld::FerryNo, 20), modalAnswer(TScriptedWorld::FerryYes, 20) }));
}

TEST_F(ClientWorldServerDialogsTest, EachDeathOpensItsMessageAndOkEntersTheWorldAgain)
{
    enterTheGameScreen();
    struct TDeath {
        quint8 kind;
        quint8 value;
        const char *shown;
    };
    // The texts of the client's English catalogue.
    const std::vector<TDeath> deaths { { 0, 30, "only 70% of the usual penalty" },
        { 0, 200, "You lost experience" }, { 1, 0, "Adventurer's Blessing" },
        { 2, 0, "did not cost you anything" } };
    int entries = received(ServerDialogsEnterWorldOpcode).size();
    for (const TDeath &death : deaths) {
        m_world.killPlayer(death.kind, death.value, false);
        ASSERT_TRUE(waitUntil([&] {
            return property(QStringLiteral("messageText text")).contains(QLatin1String(death.shown));
        })) << death.shown
            << ": " << property(QStringLiteral("messageText text")).toStdString();
        EXPECT_EQ(received(ServerDialogsEnterWorldOpcode).size(), entries)
            << "the world waits for the player";
        press(QStringLiteral("Return"));
        ASSERT_TRUE(waitForMessages(ServerDialogsEnterWorldOpcode, ++entries)) << worldsView();
        EXPECT_EQ(received(ServerDialogsEnterWorldOpcode).last(),
            QByteArray(1, static_cast<char>(ServerDialogsEnterWorldOpcode)));
        ASSERT_TRUE(waitUntilGone(QStringLiteral("messageText")));
    }
}

TEST_F(ClientWorldServerDialogsTest, BlessingsPremiumAndInspectionsShowTheWorldsLinesAsText)
{
    enterTheGameScreen();

    m_world.showBlessings();
    ASSERT_TRUE(waitForShown(QStringLiteral("blessingsDialog"))) << m_output.toStdString();
    EXPECT_EQ(property(QStringLiteral("blessingsPremiumButton enabled")), QStringLiteral("true"))
        << "a free account";
    EXPECT_EQ(property(QStringLiteral("blessingStoreButton4 visible")), QStringLiteral("true"))
        << "no charge left";
    press(QStringLiteral("Escape"));
    ASSERT_TRUE(waitUntilGone(QStringLiteral("blessingsDialog")));

    m_world.advertisePremium({ 3, 8 });
    ASSERT_TRUE(waitUntil([&] {
        return property(QStringLiteral("premiumPanel highlighted")) == QLatin1String("true");
    })) << property(QStringLiteral("premiumPanel highlighted")).toStdString();
    ASSERT_EQ(property(QStringLiteral("premiumPanel visible")), QStringLiteral("true"));
    click(QStringLiteral("premiumPanelMaximizeButton"));
    ASSERT_TRUE(waitForShown(QStringLiteral("premiumPanelMessages")));
    EXPECT_EQ(property(QStringLiteral("premiumPanel highlighted")), QStringLiteral("false"));
    EXPECT_EQ(texts(QStringLiteral("premiumPanelMessages")).count(QLatin1Char('|')), 1)
        << texts(QStringLiteral("premiumPanelMessages")).toStdString();

    // An inventory slot's object, inspected from its menu: the dialog's lines,
    // and whether it shows an imbuement slot.
    struct TInspected {
        QString lines;
        bool imbuable;
    };
    int inspected = 0;
    const auto inspect = [&](const QString &slot) {
        EXPECT_EQ(runDriverCommand(QStringLiteral("click %1 16 16 right").arg(slot)), QStringLiteral("ok"));
        EXPECT_TRUE(waitUntil([&] {
            return runDriverCommand(QStringLiteral("menu")).contains(QLatin1String("Inspect"));
        })) << runDriverCommand(QStringLiteral("menu")).toStdString();
        EXPECT_EQ(runDriverCommand(QStringLiteral("choose context_inspect_object")), QStringLiteral("ok"));
        EXPECT_TRUE(waitForMessages(ServerDialogsInspectObjectOpcode, ++inspected)) << worldsView();
        EXPECT_TRUE(waitForShown(QStringLiteral("inspectObjectDialog"))) << worldsView();
        const TInspected seen { texts(QStringLiteral("inspectObjectDialog")),
            property(QStringLiteral("inspectObjectImbuement0 visible")) == QLatin1String("true") };
        click(QStringLiteral("inspectObjectCloseButton"));
        EXPECT_TRUE(waitUntilGone(QStringLiteral("inspectObjectDialog")));
        return seen;
    };
    // The short sword in the left hand: the world's markup takes effect, its
    // remote picture is left out.
    const TInspected sword = inspect(QStringLiteral("inventorySlot6"));
    const QString &swordLines = sword.lines;
    ASSERT_FALSE(HasFailure()) << swordLines.toStdString();
    EXPECT_TRUE(sword.imbuable) << "a weapon";
    EXPECT_TRUE(swordLines.contains(QLatin1String("short sword"))) << swordLines.toStdString();
    EXPECT_TRUE(swordLines.contains(QLatin1String("Note: / sharp"))) << swordLines.toStdString();
    EXPECT_FALSE(swordLines.contains(QLatin1String("<b>"))) << swordLines.toStdString();
    EXPECT_FALSE(swordLines.contains(QLatin1String("example.org"))) << swordLines.toStdString();
    // The backpack tells its weight and nothing that belongs to a weapon.
    const TInspected backpack = inspect(QStringLiteral("inventorySlot3"));
    const QString &backpackLines = backpack.lines;
    ASSERT_FALSE(HasFailure()) << backpackLines.toStdString();
    EXPECT_FALSE(backpack.imbuable) << "no imbuement slot";
    EXPECT_TRUE(backpackLines.contains(QLatin1String("backpack"))) << backpackLines.toStdString();
    EXPECT_TRUE(backpackLines.contains(QLatin1String("Weight: / 18 oz"))) << backpackLines.toStdString();
    EXPECT_FALSE(backpackLines.contains(QLatin1String("Note"))) << backpackLines.toStdString();
    EXPECT_FALSE(backpackLines.contains(QLatin1String("sharp"))) << backpackLines.toStdString();

    // The cyclopedia's first tab is the item information, installed by the
    // client: with no item chosen it says so and sends nothing.
    const int inspections = received(ServerDialogsInspectObjectOpcode).size();
    ASSERT_EQ(runDriverCommand(QStringLiteral("click buttonBarButton14 5 5")), QStringLiteral("ok"));
    ASSERT_TRUE(waitForShown(QStringLiteral("cyclopediaDialog"))) << worldsView();
    click(QStringLiteral("cyclopediaTab_1"));
    ASSERT_TRUE(waitForShown(QStringLiteral("itemInfoDialog")));
    EXPECT_EQ(property(QStringLiteral("itemInfoCaption text")), QStringLiteral("No item selected"));
    EXPECT_EQ(property(QStringLiteral("itemInfoTrackingBox visible")), QStringLiteral("false"));
    EXPECT_EQ(received(ServerDialogsInspectObjectOpcode).size(), inspections);
    click(QStringLiteral("cyclopediaClose"));
    ASSERT_TRUE(waitUntilGone(QStringLiteral("itemInfoDialog")));

    m_world.showTomasInspection();
    ASSERT_TRUE(waitForShown(QStringLiteral("inspectPlayerDialog")));
    const QString playerLines = texts(QStringLiteral("inspectPlayerDialog"));
    EXPECT_TRUE(playerLines.contains(QLatin1String("Level: / 20"))) << playerLines.toStdString();
    EXPECT_FALSE(playerLines.contains(QLatin1String("<b>"))) << playerLines.toStdString();
    EXPECT_EQ(property(QStringLiteral("inspectPlayerCharacterInfoButton visible")), QStringLiteral("false"))
        << "Tomas is not the player";
    press(QStringLiteral("Escape"));
    EXPECT_TRUE(waitUntilGone(QStringLiteral("inspectPlayerDialog")));
}

// The player's own inspection and the cyclopedia's inspection of her show
// what she wears: the short sword in her left hand.
TEST_F(ClientWorldServerDialogsTest, TheInspectionsOfThePlayerShowWhatSheWears)
{
    enterTheGameScreen();
    constexpr quint16 ShortSword = 3356;
    const QString leftHand = QStringLiteral("inspectedSlot_5 shownTypeId");
    m_world.showPlayerInspection();
    ASSERT_TRUE(waitForShown(QStringLiteral("inspectPlayerDialog")));
    EXPECT_TRUE(waitUntil([&] { return property(leftHand) == QString::number(ShortSword); }))
        << property(leftHand).toStdString();
    click(QStringLiteral("inspectPlayerCloseButton"));
    ASSERT_TRUE(waitUntilGone(QStringLiteral("inspectPlayerDialog")));

    ASSERT_EQ(runDriverCommand(QStringLiteral("click buttonBarButton14 5 5")), QStringLiteral("ok"));
    ASSERT_TRUE(waitForShown(QStringLiteral("cyclopediaDialog")));
    click(QStringLiteral("cyclopediaTab_5"));
    ASSERT_TRUE(waitForShown(QStringLiteral("charinfoCharacterBox")));
    click(QStringLiteral("charinfoCharacterBox"));
    ASSERT_TRUE(waitForShown(QStringLiteral("charinfoInspection")));
    EXPECT_TRUE(waitUntil([&] { return property(leftHand) == QString::number(ShortSword); }))
        << property(leftHand).toStdString();
}

TEST_F(ClientWorldServerDialogsTest, AnObjectOpenedInTheCyclopediaShowsTheWorldsItemInformation)
{
    enterTheGameScreen();
    const auto typeInspection = [](quint16 typeID) {
        QByteArray bytes(1, static_cast<char>(ServerDialogsInspectObjectOpcode));
        bytes.append('\3');
        bytes.append(static_cast<char>(typeID & 0xff)).append(static_cast<char>(typeID >> 8));
        return bytes.append('\0');
    };
    constexpr quint16 ShortSword = 3356;

    // The short sword in the left hand has an item page.
    ASSERT_EQ(runDriverCommand(QStringLiteral("click inventorySlot6 16 16 right")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] {
        return runDriverCommand(QStringLiteral("menu")).contains(QLatin1String("Open in Cyclopedia"));
    })) << runDriverCommand(QStringLiteral("menu")).toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("choose context_open_in_cyclopedia")), QStringLiteral("ok"));
    ASSERT_TRUE(waitForShown(QStringLiteral("itemInfoDialog"))) << worldsView();
    EXPECT_EQ(property(QStringLiteral("itemInfoCaption text")), QStringLiteral("Information"));
    EXPECT_EQ(property(QStringLiteral("itemInfoTypes count")), QStringLiteral("1")) << "the sword alone";
    EXPECT_EQ(property(QStringLiteral("itemInfoTypes currentIndex")), QStringLiteral("0"));

    // One paced question about the type, answered for the item information.
    ASSERT_TRUE(waitForMessages(ServerDialogsInspectObjectOpcode, 1)) << worldsView();
    EXPECT_EQ(received(ServerDialogsInspectObjectOpcode), QList<QByteArray> { typeInspection(ShortSword) });
    ASSERT_TRUE(waitUntil([&] {
        return texts(QStringLiteral("itemInfoDialog")).contains(QLatin1String("Greenhollow"));
    })) << texts(QStringLiteral("itemInfoDialog")).toStdString();
    const QString lines = texts(QStringLiteral("itemInfoDialog"));
    EXPECT_TRUE(lines.contains(QLatin1String("found in Greenhollow"))) << lines.toStdString();
    EXPECT_FALSE(lines.contains(QLatin1String("<i>"))) << lines.toStdString();
    EXPECT_TRUE(lines.contains(QLatin1String("35 oz"))) << lines.toStdString();

    // A free account sets no value of its own; the store offers premium time instead.
    EXPECT_EQ(property(QStringLiteral("itemInfoCustomValue enabled")), QStringLiteral("false"));
    EXPECT_EQ(runDriverCommand(QStringLiteral("check itemInfoCustomValue")), QStringLiteral("ok"))
        << "the field's hint whole";
    EXPECT_EQ(property(QStringLiteral("itemInfoPremiumStoreButton visible")), QStringLiteral("true"));

    // Found by name among the market's types and picked again: one more question.
    EXPECT_EQ(runDriverCommand(QStringLiteral("type itemInfoNameFilter short")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] {
        return texts(QStringLiteral("itemInfoTypes")).contains(QLatin1String("short sword"));
    })) << texts(QStringLiteral("itemInfoTypes")).toStdString();
    EXPECT_EQ(property(QStringLiteral("itemInfoClassification enabled")), QStringLiteral("true"))
        << "a name runs over every classification";
    click(QStringLiteral("itemInfoTypeName0"));
    ASSERT_TRUE(waitForMessages(ServerDialogsInspectObjectOpcode, 2)) << worldsView();
    EXPECT_EQ(received(ServerDialogsInspectObjectOpcode).last(), typeInspection(ShortSword));
    EXPECT_TRUE(waitUntil(
        [&] { return texts(QStringLiteral("itemInfoDialog")).contains(QLatin1String("Greenhollow")); }));

    // The swords' category, at the list's end, lists it too; nothing there is
    // classified. The list is three rows high in a short window.
    for (int drag = 0; drag < 10 && property(QStringLiteral("itemInfoCategories atYEnd")) != "true"; ++drag) {
        ASSERT_EQ(
            runDriverCommand(QStringLiteral("drag itemInfoCategories 60 55 60 2")), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil(
            [&] { return property(QStringLiteral("itemInfoCategories moving")) == QLatin1String("false"); }));
    }
    EXPECT_EQ(property(QStringLiteral("itemInfoCategories atYEnd")), QStringLiteral("true"));
    int swords = 0;
    while (swords < 40 &&
        property(QStringLiteral("itemInfoCategory%1 text").arg(swords)) != QLatin1String("Swords"))
        ++swords;
    ASSERT_LT(swords, 40) << texts(QStringLiteral("itemInfoCategories")).toStdString();
    click(QStringLiteral("itemInfoCategory%1").arg(swords));
    EXPECT_EQ(property(QStringLiteral("itemInfoNameFilter text")), QString()) << "a category clears the name";
    EXPECT_EQ(property(QStringLiteral("itemInfoTypes count")), QStringLiteral("1"));
    EXPECT_EQ(property(QStringLiteral("itemInfoClassification enabled")), QStringLiteral("false"));
    EXPECT_EQ(property(QStringLiteral("itemInfoOneHandFilter visible")), QStringLiteral("true"))
        << "swords are hand weapons";
    click(QStringLiteral("cyclopediaClose"));
    ASSERT_TRUE(waitUntilGone(QStringLiteral("itemInfoDialog")));
}

} // namespace
