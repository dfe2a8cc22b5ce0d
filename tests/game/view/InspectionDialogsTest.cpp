/*
 * Tests how inspected objects are turned into a table and a clipboard text, and how the object and
 * player dialogs request and receive them. Both controllers are connected to one mock session with
 * a real game protocol handler. A test plays the server by emitting that handler's signals, and
 * then reads the controllers' lists. What the dialogs publish is collected in m_actions, and
 * requests leaving through the game handler are counted in m_requests. The object dialog accepts
 * an answer only while it waits for one, so most of its tests ask first.
 */
#include "DialogTestAppearances.h"
#include "PanelTestTranslator.h"
#include "appearances/imageaddresses/InterfaceImageAddresses.h"
#include "creatures/creature/TCreature.h"
#include "game/protocol/TGameProtocolMessageHandler.h"
#include "game/view/inspection/TInspectObjectDialogController.h"
#include "game/view/inspection/TInspectObjectQMLData.h"
#include "game/view/inspection/TInspectPlayerDialogController.h"
#include "input/gameactioncontexts/TLocationNpcTradeGameActionContext.h"
#include "input/gameactioncontexts/TLocationPlayerTradeGameActionContext.h"
#include "input/gameactions/ClipboardGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/ObjectGameActions.h"
#include "proto/ClientSessionMessages.pb.h"
#include "shared/textformatting/RichText.h"
#include "support/TMockGameSession.h"
#include "trade/handlers/TNPCTradeProtocolMessageHandler.h"
#include "trade/handlers/TPlayerTradeProtocolMessageHandler.h"
#include "trade/storage/TNPCTradeStorage.h"

#include <QFont>
#include <QSignalSpy>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

using dravo::game::TInspectObjectDialogController;
using dravo::game::TInspectObjectQMLData;
using dravo::game::TInspectPlayerDialogController;
using dravo::gamewindow::TInspectObjectData;

// Without an instance or icons given, the entry has neither, which is enough for tests that look
// only at names, slots and details.
TInspectObjectData inspected(const QString &name, std::int32_t slot,
    std::vector<std::pair<QString, QString>> details,
    std::shared_ptr<dravo::appearances::TAppearanceInstance> pInstance = nullptr,
    std::vector<std::uint32_t> icons = {})
{
    return TInspectObjectData(
        name, slot, std::move(details), std::move(pInstance), QString(), std::move(icons));
}

// The cast is unchecked, so the list may hold nothing but entries of this type, and the index must
// exist. Callers assert the size of the list first.
const TInspectObjectQMLData &entryAt(const QList<QObject *> &list, int index)
{
    return *static_cast<const TInspectObjectQMLData *>(list.at(index));
}

class InspectionDialogsTest : public ::testing::Test {
protected:
    InspectionDialogsTest()
    {
        ON_CALL(*m_pSession, getGameProtocolMessageHandler()).WillByDefault(::testing::Return(m_pHandler));
        // The lambda reads m_pPlayer at each call, so a test could replace the player later;
        // Return above copied the handler's pointer once.
        ON_CALL(*m_pSession, getPlayerCreature()).WillByDefault([this] { return m_pPlayer; });
        // The player dialog compares names to tell whether someone inspects himself, so the test
        // for that uses the same name in its last entry.
        m_pPlayer->setName(QStringLiteral("Mira Stonehand"));
        // Both dialogs add to the same list, so the positions in it follow the order of publishing
        // across the two.
        QObject::connect(&m_objectDialog, &TInspectObjectDialogController::publishGameAction,
            [this](auto pAction) { m_actions.push_back(pAction); });
        QObject::connect(&m_playerDialog, &TInspectPlayerDialogController::publishGameAction,
            [this](auto pAction) { m_actions.push_back(pAction); });
        QObject::connect(m_pHandler.get(), &dravo::game::TGameProtocolMessageHandler::sendInspectObject,
            [this](const auto &) { ++m_requests; });
        m_objectDialog.connectToGameSession(m_pSession);
        m_playerDialog.connectToGameSession(m_pSession);
    }

    // A missing index throws and fails the test. An action of another kind gives a text that no
    // test expects, so the comparison reports it without a null pointer being used.
    QString copiedText(std::size_t index) const
    {
        const auto pCopy = std::dynamic_pointer_cast<dravo::input::TGameActionCopyTrustedTextToClipboard>(
            m_actions.at(index));
        return pCopy ? pCopy->getText() : QStringLiteral("<no copy>");
    }

    // Without a context the request goes out through the game handler and is counted in
    // m_requests; a trade context takes another way.
    void inspectSomething()
    {
        m_objectDialog.handleGameAction(std::make_shared<dravo::input::TGameActionInspectObject>(nullptr));
    }

    TPanelTestTranslator m_translator;
    // Stands before the dialogs so that the types outlive the instances in their lists.
    TDialogTestAppearances m_appearances;
    std::shared_ptr<dravo::game::TGameProtocolMessageHandler> m_pHandler =
        std::make_shared<dravo::game::TGameProtocolMessageHandler>(nullptr, nullptr, nullptr, nullptr);
    std::shared_ptr<dravo::creatures::TCreature> m_pPlayer = std::make_shared<dravo::creatures::TCreature>();
    std::shared_ptr<::testing::NiceMock<dravo::test::TMockGameSession>> m_pSession =
        std::make_shared<::testing::NiceMock<dravo::test::TMockGameSession>>();
    TInspectObjectDialogController m_objectDialog { nullptr, nullptr, nullptr };
    TInspectPlayerDialogController m_playerDialog { nullptr, nullptr, nullptr, nullptr };
    std::vector<std::shared_ptr<dravo::input::IGameAction>> m_actions;
    int m_requests = 0;
};

TEST_F(InspectionDialogsTest, DetailsBecomeATableOfTheirMarkupFetchingNothingAndAPlainClipboardCopy)
{
    // The "%2" in the first value looks like a placeholder and must survive the building of the
    // table. The second value holds an image, which would make the view load something.
    const TInspectObjectQMLData data(inspected(QStringLiteral("magic sword"), 6,
        { { QStringLiteral("Attack"), QStringLiteral("%2 <b>45</b>") },
            { QStringLiteral("Note"), QStringLiteral("<img src=\"http://evil.example/x.png\">seen") } },
        nullptr, { 3, 17 }));
    // The first row has no padding above it and each later row has 5px. The image is gone from the
    // shown value while the word after it stays.
    EXPECT_EQ(data.objectInformation(),
        QStringLiteral("<table width=\"100%\">"
                       "<tr><td width=\"150\" align=\"right\" style=\"padding-top:0px; padding-right:5px\">"
                       "Attack:</td><td style=\"padding-top:0px\">%2 <b>45</b></td></tr>"
                       "<tr><td width=\"150\" align=\"right\" style=\"padding-top:5px; padding-right:5px\">"
                       "Note:</td><td style=\"padding-top:5px\">seen</td></tr></table>"));
    // Reading the table back with Qt's own parser shows that the bold tag works as markup; the
    // comparison above proves only that its characters are there.
    QTextDocument shown;
    shown.setHtml(data.objectInformation());
    EXPECT_TRUE(shown.toPlainText().contains(QStringLiteral("%2 45"))) << shown.toPlainText().toStdString();
    const QTextCursor bold = shown.find(QStringLiteral("45"));
    ASSERT_FALSE(bold.isNull());
    EXPECT_EQ(bold.charFormat().fontWeight(), QFont::Bold) << "the value's markup takes effect";
    // The clipboard text takes the values as they came, with tags and image, and does not go
    // through the filter of the shown table. Each detail ends with a line break, the last one too.
    EXPECT_EQ(data.clipboardReadyText(),
        QStringLiteral("inspect_inspecting|magic sword|%2|%3\nAttack: %2 <b>45</b>\n"
                       "Note: <img src=\"http://evil.example/x.png\">seen\n"));
    EXPECT_EQ(
        data.imbuementIcons(), (QStringList { "image://imbuement-icons/3", "image://imbuement-icons/17" }));
    EXPECT_EQ(data.backgroundImageUrl(), dravo::appearances::getInventorySlotImageUrl(6));
    // An object without details still gives a complete table, only without rows.
    EXPECT_EQ(TInspectObjectQMLData(inspected("x", 1, {})).objectInformation(),
        QStringLiteral("<table width=\"100%\"></table>"));
}

// Each detail within the bounds of one text, sixteen of them were sixteen
// times what the text view lays out quickly.
TEST_F(InspectionDialogsTest, ManyLongDetailsTogetherStayWithinTheBoundsOfOneText)
{
    using dravo::shared::RichTextLimits;
    const QString longDetail = QStringLiteral("<p>A line.</p>").repeated(4000);
    // One detail is 14 characters repeated 4000 times, 56,000 in all, and sixteen of them make
    // 896,000. A limit applied to each detail separately would let the sum through.
    const std::vector<std::pair<QString, QString>> details(16, { QStringLiteral("Lore"), longDetail });
    const QString shown = TInspectObjectQMLData(inspected("x", 1, details)).objectInformation();
    // The size is that of the finished table, so tags and labels count towards the limit along
    // with the values.
    EXPECT_LE(shown.size(), RichTextLimits::MaxLength);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("<table width=\"100%\"><tr><td width=\"150\"")));
    // Paragraphs beyond what one text keeps stand as lines of its last cell.
    EXPECT_TRUE(shown.endsWith(QStringLiteral("A line.</td></tr></table>")))
        << "closed where it ends: " << shown.right(120).toStdString();
}

// Each read within the bounds of one text, sixteen of them were sixteen
// times the markup read, and their copy sixteen times a detail's length.
TEST_F(InspectionDialogsTest, TheDetailsAreReadAndCopiedTogetherNoFurtherThanOneText)
{
    using dravo::shared::RichTextLimits;
    // Markup that shows a word after a script longer than half of what one text reads.
    const QString script = QStringLiteral("<script>") + QString(RichTextLimits::MaxReadLength * 2 / 3, 'x') +
        QStringLiteral("</script>");
    // Each script takes two thirds of the reading limit. After the first page a third is left, so
    // reading ends inside the second script and never reaches the word behind it. With a fresh
    // limit for each detail, both words would appear.
    const TInspectObjectQMLData read(inspected(QStringLiteral("book"), 99,
        { { QStringLiteral("Page"), script + QStringLiteral("first") },
            { QStringLiteral("Page"), script + QStringLiteral("second") } }));
    EXPECT_TRUE(read.objectInformation().contains(QStringLiteral("first")));
    EXPECT_FALSE(read.objectInformation().contains(QStringLiteral("second")))
        << "read beyond what one text reads";

    // Sixteen values of 100,000 letters make 1,600,000, so the copy has to be cut.
    const std::vector<std::pair<QString, QString>> details(
        16, { QStringLiteral("Lore"), QString(100000, QLatin1Char('w')) });
    const QString copy = TInspectObjectQMLData(inspected("x", 1, details)).clipboardReadyText();
    // The copy must fill the limit exactly, heading and labels included; one that stopped at the
    // last whole detail would be shorter.
    EXPECT_EQ(copy.size(), RichTextLimits::MaxReadLength);
    EXPECT_TRUE(copy.startsWith(QStringLiteral("inspect_inspecting|x|%2|%3\nLore: www")));
}

TEST_F(InspectionDialogsTest, OnlyTheFirstAnswerToARequestOpensTheObjectDialog)
{
    // The handler's signal reaches the dialog whether or not it asked, so the dialog itself has to
    // remember that a request is open.
    emit m_pHandler->inspectObjectDataReceived(
        { inspected("unasked", 99, {}) }, dravo::game::InspectionDialogWindow);
    EXPECT_TRUE(m_objectDialog.inspectObjectList().isEmpty()) << "nobody asked";

    inspectSomething();
    EXPECT_EQ(m_requests, 1);
    // The same signal also serves the item information tab. An answer for that window must be
    // ignored and must not use up the open request, or the next answer would be refused.
    emit m_pHandler->inspectObjectDataReceived(
        { inspected("cyclopedia", 99, {}) }, dravo::game::ItemInformationWindow);
    EXPECT_TRUE(m_objectDialog.inspectObjectList().isEmpty()) << "the item information tab's answer";
    // One answer may carry several objects, and all of them enter the list.
    emit m_pHandler->inspectObjectDataReceived(
        { inspected("torch", 99, { { "Weight", "5 oz" } }), inspected("lamp", 99, {}) },
        dravo::game::InspectionDialogWindow);
    ASSERT_EQ(m_objectDialog.inspectObjectList().size(), 2);
    emit m_pHandler->inspectObjectDataReceived(
        { inspected("late", 99, {}) }, dravo::game::InspectionDialogWindow);
    // The late answer holds one object, so a size of 2 shows that it neither replaced the list nor
    // was added to it.
    ASSERT_EQ(m_objectDialog.inspectObjectList().size(), 2);
    EXPECT_EQ(entryAt(m_objectDialog.inspectObjectList(), 0).objectName(), "torch");

    m_objectDialog.copyToClipboarClicked();
    // The copy joins the texts of all listed objects; the lamp has no details and contributes just
    // its heading.
    EXPECT_EQ(copiedText(0),
        QStringLiteral("inspect_inspecting|torch|%2|%3\nWeight: 5 oz\ninspect_inspecting|lamp|%2|%3\n"));

    // Losing the session empties the list, and a later inspect action must not send anything.
    m_objectDialog.connectToGameSession(nullptr);
    EXPECT_TRUE(m_objectDialog.inspectObjectList().isEmpty());
    inspectSomething();
    EXPECT_EQ(m_requests, 1) << "no request without a session";
}

TEST_F(InspectionDialogsTest, APlayersEntriesStandInTheirSlotsWithThePlayerLast)
{
    const auto pOutfit = m_appearances.outfit(128);
    // Slots 1 to 10 go to indexes 0 to 9, so the helmet lands at 0 and the sword at 5. The ring's
    // slot 12 lies outside that range and gets no place. The entry with the outfit goes to index
    // 10.
    emit m_pHandler->requestOpenInspectPlayerDialog(
        { inspected("helmet", 1, { { "Armor", "5" } }), inspected("sword", 6, {}), inspected("ring", 12, {}),
            inspected("Mira Stonehand", 99, {}, pOutfit) },
        7);
    const QList<QObject *> list = m_playerDialog.inspectObjectList();
    ASSERT_EQ(list.size(), 11);
    for (int index = 0; index < 10; ++index) {
        // Empty places still carry their slot number, so the view can draw the right background
        // for them.
        EXPECT_EQ(entryAt(list, index).slot(), index + 1);
        const bool filled = index == 0 || index == 5;
        EXPECT_EQ(entryAt(list, index).objectName().isEmpty(), !filled) << index;
    }
    EXPECT_EQ(entryAt(list, 0).objectName(), "helmet");
    EXPECT_EQ(entryAt(list, 10).objectName(), "Mira Stonehand");
    EXPECT_EQ(entryAt(list, 10).appearanceID(), 128u);
    EXPECT_TRUE(entryAt(list, 10).headColor().isValid());
    EXPECT_FALSE(entryAt(list, 0).headColor().isValid()) << "an object has no outfit colours";
    EXPECT_TRUE(m_playerDialog.showCharacterInfoButton()) << "the player inspects himself";

    m_playerDialog.openSkillWheelDialog();
    m_playerDialog.copyToClipboarClicked(QStringLiteral("chosen"));
    // Checked before the two actions are read by index: the skill wheel comes first, the copy
    // second.
    ASSERT_EQ(m_actions.size(), 2u);
    EXPECT_EQ(m_actions[0]->getActionType(), dravo::input::EGameActionType::InspectSkillWheel);
    EXPECT_EQ(copiedText(1), "chosen");

    // Another player's list whose last entry is an object: no player entry.
    emit m_pHandler->requestOpenInspectPlayerDialog(
        { inspected("Tomas", 99, {}, m_appearances.object(300)) }, 0);
    ASSERT_EQ(m_playerDialog.inspectObjectList().size(), 11);
    // The last place is reserved for an entry with an outfit. Here the instance is an object, so
    // the place stays empty although the entry has a name, and the size of the list stays 11.
    EXPECT_TRUE(entryAt(m_playerDialog.inspectObjectList(), 10).objectName().isEmpty());
    EXPECT_FALSE(m_playerDialog.showCharacterInfoButton());
    m_playerDialog.openSkillWheelDialog();
    EXPECT_EQ(m_actions.size(), 2u) << "no skill wheel of player 0";

    // An answer without any entries clears the list altogether and does not leave eleven empty
    // places.
    emit m_pHandler->requestOpenInspectPlayerDialog({}, 9);
    EXPECT_TRUE(m_playerDialog.inspectObjectList().isEmpty());
}

TEST_F(InspectionDialogsTest, TradeObjectsAreAskedForThroughTheirTradeAndDamagedOnesNotAtAll)
{
    using dravo::input::TLocationNpcTradeGameActionContext;
    using dravo::input::TLocationPlayerTradeGameActionContext;
    using dravo::protobuf::protocol::GameclientMessageInspectObject;
    const auto pNPCTrade =
        std::make_shared<dravo::trade::TNPCTradeProtocolMessageHandler>(nullptr, nullptr, nullptr);
    const auto pPlayerTrade =
        std::make_shared<dravo::trade::TPlayerTradeProtocolMessageHandler>(nullptr, nullptr, nullptr);
    // These are set after the fixture connected the dialogs, so the controller has to ask the
    // session for the trade handlers when the action arrives and not when it is connected.
    ON_CALL(*m_pSession, getNPCTradeProtocolMessageHandler()).WillByDefault(::testing::Return(pNPCTrade));
    ON_CALL(*m_pSession, getPlayerTradeProtocolMessageHandler())
        .WillByDefault(::testing::Return(pPlayerTrade));
    std::vector<GameclientMessageInspectObject> sent;
    // One function records the messages of both trade handlers; the kind in the message, 1 for an
    // NPC's offer and 2 for a player trade, tells them apart.
    const auto record = [&sent](const GameclientMessageInspectObject &message) { sent.push_back(message); };
    QObject::connect(
        pNPCTrade.get(), &dravo::trade::TNPCTradeProtocolMessageHandler::sendInspectObject, record);
    QObject::connect(
        pPlayerTrade.get(), &dravo::trade::TPlayerTradeProtocolMessageHandler::sendInspectObject, record);
    dravo::trade::TNPCTradeOffer offer;
    offer.object = m_appearances.object(300);

    struct Case {
        const char *what;
        std::shared_ptr<dravo::input::IGameActionContext> pContext;
        int kind = -1; // -1: nothing is sent
        std::uint32_t typeId = 0;
        int side = 0;
        std::uint32_t index = 0;
    };
    // An NPC's offer is named by its type id, 300 here. A player's offer is named by index and
    // side: the context (3, 1) must be sent as side 1 and index 3. The last three contexts name
    // nothing that can be asked for.
    const Case cases[] = {
        { "NPC offer", std::make_shared<TLocationNpcTradeGameActionContext>(offer), 1, 300, 0, 0 },
        { "partner's offer", std::make_shared<TLocationPlayerTradeGameActionContext>(3, 1), 2, 0, 1, 3 },
        { "own offer", std::make_shared<TLocationPlayerTradeGameActionContext>(0, 0), 2, 0, 0, 0 },
        { "NPC context without offer record", std::make_shared<TLocationNpcTradeGameActionContext>(7), -1 },
        { "side the window lacks", std::make_shared<TLocationPlayerTradeGameActionContext>(0, 2), -1 },
        { "negative index", std::make_shared<TLocationPlayerTradeGameActionContext>(-1, 0), -1 },
    };
    for (const Case &c : cases) {
        // Cleared for each case, so the check for one message, or for none, sees this case alone.
        sent.clear();
        EXPECT_NO_THROW(m_objectDialog.handleGameAction(
            std::make_shared<dravo::input::TGameActionInspectObject>(c.pContext)))
            << c.what;
        // An action with a trade context must not fall back to the ordinary request when its
        // context cannot be used.
        EXPECT_EQ(m_requests, 0) << c.what << ": no position request";
        // Leaves the case here, as there is no message to read the fields from.
        if (c.kind < 0) {
            EXPECT_TRUE(sent.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(sent.size(), 1u) << c.what;
        EXPECT_EQ(sent[0].kind(), c.kind) << c.what;
        EXPECT_EQ(sent[0].object().type_id(), c.typeId) << c.what;
        EXPECT_EQ(sent[0].offer_side(), c.side) << c.what;
        EXPECT_EQ(sent[0].index(), c.index) << c.what;
    }

    // The answer to a trade object opens the dialog like any other.
    emit m_pHandler->inspectObjectDataReceived(
        { inspected("sabre", 99, {}) }, dravo::game::InspectionDialogWindow);
    // Unasked answers are dropped, so a request sent through a trade must leave the dialog waiting
    // too, and the refused actions after it must not end that wait.
    EXPECT_EQ(m_objectDialog.inspectObjectList().size(), 1);
}

} // namespace
