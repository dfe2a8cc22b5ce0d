/*
 * Tests the controller of the character auction dialog at three levels: through its models and
 * configuration without any QML, through the highlight models alone, and through the loaded dialog
 * item with its pages. The tests play the server by writing to the storage shared with the mock
 * session, and read the controller's requests from the messages its handler emits. Data flows from
 * the storage into models and limits, the player's picks flow into the configuration, and the
 * configuration is what a check or a confirmation sends. Opening the dialog resets this state, so
 * a test opens it before supplying data.
 */
#include "SidebarTestWindow.h"
#include "appearances/manager/TAppearancesManager.h"
#include "gamewindow/qmltypes/GameWindowQmlTypeRegistration.h"
#include "proto/ClientStoreMessages.pb.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "shared/textformatting/DateTimeFormatting.h"
#include "store/view/StoreViewQmlTypeRegistration.h"
#include "support/TMockGameSession.h"
#include "support/TableTranslator.h"
#include "trade/handlers/TCharacterTradeProtocolMessageHandler.h"
#include "trade/storage/TCharacterTradeStorage.h"
#include "trade/view/CharacterTradeModels.h"
#include "trade/view/TCharacterTradeDialogController.h"
#include "trade/view/TradeViewQmlTypeRegistration.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <gtest/gtest.h>

namespace {

namespace pp = dravo::protobuf::protocol;
using dravo::qmlcomponents::TDravoEnumsQmlType;
using dravo::trade::ECharacterTradeDataType;
using dravo::trade::TCharacterTradeCharacterData;
using dravo::trade::TCharacterTradeDialogController;
using dravo::trade::TCharacterTradeStorage;
using testing::NiceMock;
using testing::Return;

constexpr std::uint16_t SwordTypeId = 3264;
constexpr std::uint16_t CakeTypeId = 3031;

// Reads one role of the first column over the rows of a model as text. The numeric roles come out
// as strings too, which is why ids are compared as "7" or "10".
QStringList column(const QAbstractItemModel &model, int role)
{
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values << model.index(row, 0).data(role).toString();
    return values;
}

// The patterns of the dialog's lines, so that the filled places can be seen.
class TCharacterTradeTranslator : public dravo::test::TTableTranslator {
public:
    TCharacterTradeTranslator()
        : TTableTranslator({ { "charactertrade_store_items_template", "%1 %2" },
              { "charactertrade_confirmation_minimum_bid", "{#ffcc00|%1} from %2" },
              { "charactertrade_confirmation_auction_end", "ends %1" },
              { "charactertrade_confirmation_auction_fee", "fee %1" }, { "dummy_unknown", "unknown" },
              { "charactertrade_character_overview_caption", "%1, %2, %3, %4" } })
    {
    }
};

// Gives the tests a controller connected to a mock session that hands out a real storage, handler
// and appearances manager. Test data goes in through m_pStorage and requests come out in m_Sent.
class CharacterTradeDialogControllerTest : public testing::Test {
protected:
    CharacterTradeDialogControllerTest()
    {
        // The translator applies to the whole application, so the destructor removes it again and
        // later tests do not see these patterns.
        QCoreApplication::installTranslator(&m_Translator);
        dravo::appearances::TAppearanceType sword;
        sword.m_Name = QStringLiteral("Magic Sword");
        sword.m_Description = QStringLiteral("Sharp.");
        m_pAppearances->insertAppearanceType(
            dravo::appearances::APPEARANCE_CATEGORY_OBJECT, SwordTypeId, sword);
        dravo::appearances::TAppearanceType cake;
        cake.m_Name = QStringLiteral("Fresh Cake");
        m_pAppearances->insertAppearanceType(
            dravo::appearances::APPEARANCE_CATEGORY_OBJECT, CakeTypeId, cake);
        // These answers must be in place before connectToGameSession, which takes the storage,
        // handler and appearances from the session.
        ON_CALL(*m_pSession, getCharacterTradeStorage()).WillByDefault(Return(m_pStorage));
        ON_CALL(*m_pSession, getCharacterTradeProtocolMessageHandler()).WillByDefault(Return(m_pHandler));
        ON_CALL(*m_pSession, getAppearancesManager()).WillByDefault(Return(m_pAppearances));
        // Hooked to the handler itself, so m_Sent gathers the messages of any controller that uses
        // this session, including a second one made by a test.
        QObject::connect(m_pHandler.get(),
            &dravo::trade::TCharacterTradeProtocolMessageHandler::sendCharacterTradeConfigurationAction,
            [this](const pp::GameclientMessageCharacterTradeConfigurationAction &message) {
                m_Sent.push_back(message);
            });
        m_Controller.connectToGameSession(m_pSession);
    }

    // Action 0 asks for the conditions, 1 for the highlights, 2 checks the configuration and 3
    // confirms it.
    std::vector<int> sentActions() const
    {
        std::vector<int> actions;
        for (const auto &message : m_Sent)
            actions.push_back(message.action());
        return actions;
    }

    // Carries no sell conditions, so a character made here may go on at once unless a test adds
    // some. The three arguments are the limits that the controller applies to the configuration.
    static TCharacterTradeCharacterData character(
        std::uint32_t earliest, std::uint32_t latest, std::uint32_t floor)
    {
        TCharacterTradeCharacterData data;
        data.characterName = QStringLiteral("Mira");
        data.vocation = QStringLiteral("Knight");
        data.level = 80;
        data.outfitTypeId = 128;
        data.earliestAuctionEnd = earliest;
        data.latestAuctionEnd = latest;
        data.minimumBidFloor = floor;
        return data;
    }

    ~CharacterTradeDialogControllerTest() override { QCoreApplication::removeTranslator(&m_Translator); }

    TCharacterTradeTranslator m_Translator;
    std::shared_ptr<TCharacterTradeStorage> m_pStorage = std::make_shared<TCharacterTradeStorage>();
    std::shared_ptr<dravo::trade::TCharacterTradeProtocolMessageHandler> m_pHandler =
        std::make_shared<dravo::trade::TCharacterTradeProtocolMessageHandler>(m_pStorage);
    std::shared_ptr<dravo::appearances::TAppearancesManager> m_pAppearances =
        std::make_shared<dravo::appearances::TAppearancesManager>(nullptr);
    std::shared_ptr<NiceMock<dravo::test::TMockGameSession>> m_pSession =
        std::make_shared<NiceMock<dravo::test::TMockGameSession>>();
    // Made without an engine and a root item, so there is no dialog item. The tests on this
    // controller look at its models, its configuration and the messages sent.
    TCharacterTradeDialogController m_Controller { nullptr, nullptr };
    std::vector<pp::GameclientMessageCharacterTradeConfigurationAction> m_Sent;
};

// Every opening asks for the conditions and the highlights and forgets the
// highlights, the selection and the configuration of the opening before.
TEST_F(CharacterTradeDialogControllerTest, EveryOpeningAsksAgainAndForgetsTheLastOpening)
{
    m_Controller.showDialog();
    m_pStorage->setHighlightItems({ { SwordTypeId, 0, 1 } });
    m_pStorage->setTextualHighlights(
        { { 1, QStringLiteral("Achievements"), { { 7, QStringLiteral("Rat King") } } } });
    m_Controller.addItem(SwordTypeId, 0);
    m_Controller.addHighlight(7);
    m_Controller.configuration().setMinimumBid(900);
    // Proves that there is a selection to lose; otherwise the zeros after the second opening would
    // say nothing.
    ASSERT_EQ(m_Controller.configuration().selectedItemCount(), 1);

    m_Controller.showDialog();
    EXPECT_EQ(sentActions(), (std::vector<int> { 0, 1, 0, 1 }));
    // A request body belongs to checking and confirming. The bare questions for conditions and
    // highlights go without one.
    EXPECT_FALSE(m_Sent.back().has_request());
    EXPECT_EQ(m_Controller.configuration().selectedItemCount(), 0);
    EXPECT_EQ(m_Controller.configuration().selectedHighlightCount(), 0);
    EXPECT_EQ(m_Controller.configuration().minimumBid(), 0);
    EXPECT_EQ(qobject_cast<QAbstractItemModel *>(m_Controller.itemsModel())->rowCount(), 0);
    EXPECT_EQ(qobject_cast<QAbstractItemModel *>(m_Controller.highlightsModel())->rowCount(), 0);
    // Until the server has answered, the dialog counts as blocked in both respects, so a fresh
    // opening cannot slip past the conditions or the confirmation.
    EXPECT_TRUE(m_Controller.hasUnfulfilledConditions());
    EXPECT_TRUE(m_Controller.hasConfirmationError());
}

// The conditions are rows marked met or not; any unmet one blocks the next
// step, none at all lets the player on. Server text is not taken as markup.
TEST_F(CharacterTradeDialogControllerTest, TheConditionsDecideWhetherThePlayerMayGoOn)
{
    m_Controller.showDialog();
    TCharacterTradeCharacterData data = character(1000, 2000, 500);
    data.sellConditions = { { QStringLiteral("Level <b>50</b>"), true },
        { QStringLiteral("No house"), false } };
    m_pStorage->setCharacterData(data);
    // The reference is kept across the next update on purpose: the controller refills the same
    // model and does not hand out a new one.
    const auto &conditions = *qobject_cast<QAbstractItemModel *>(m_Controller.conditionsModel());
    EXPECT_TRUE(m_Controller.hasUnfulfilledConditions());
    // The text is escaped by the model, so the tags of the server reach the player as visible
    // characters.
    EXPECT_EQ(column(conditions, 257), (QStringList { "Level &lt;b&gt;50&lt;/b&gt;", "No house" }));
    const QVariant status = conditions.index(1, 0).data(258);
    // The type name is checked along with the value, because a plain integer in the variant would
    // not be the enum that QML expects.
    EXPECT_STREQ(status.typeName(), "dravo::qmlcomponents::TDravoEnumsQmlType::EYesNoWarning");
    EXPECT_EQ(status.value<TDravoEnumsQmlType::EYesNoWarning>(), TDravoEnumsQmlType::No);

    // An empty list is different from no answer: with the data there and nothing to fulfil, the
    // player may go on.
    data.sellConditions.clear();
    m_pStorage->setCharacterData(data);
    EXPECT_FALSE(m_Controller.hasUnfulfilledConditions());
    EXPECT_EQ(conditions.rowCount(), 0);
    EXPECT_EQ(m_Controller.qmlCharacterData().characterName(), QStringLiteral("Mira"));
    ASSERT_NE(m_Controller.qmlCharacterData().outfitConfiguration(), nullptr);
    EXPECT_EQ(m_Controller.qmlCharacterData().outfitConfiguration()->property("id").toInt(), 128);
}

// The server's limits move the bid up to the floor and the end into the
// allowed span, and leave values that already fit alone.
TEST_F(CharacterTradeDialogControllerTest, TheServersLimitsMoveTheBidAndTheEnd)
{
    // The values entered before the server's data arrive, the span it allows, and what should be
    // left afterwards. The floor of the bid is 500 throughout.
    struct TCase {
        int bid;
        int end;
        std::uint32_t earliest;
        std::uint32_t latest;
        int expectedBid;
        int expectedEnd;
    };
    // In order: nothing entered takes the floor and the latest end, not the earliest; 300 rises to
    // 500 while 1500 fits and stays; 800 stays while 2500 falls to 2000. In the last case the span
    // is reversed, with the earliest end after the latest, and the latest end of 900 stands.
    const std::vector<TCase> cases {
        { 0, 0, 1000, 2000, 500, 2000 },
        { 300, 1500, 1000, 2000, 500, 1500 },
        { 800, 2500, 1000, 2000, 800, 2000 },
        { 500, 900, 1000, 900, 500, 900 },
    };
    for (const TCase &c : cases) {
        // Opening again clears the bid and end of the previous case, which keeps the cases
        // independent of each other.
        m_Controller.showDialog();
        m_Controller.configuration().setMinimumBid(c.bid);
        m_Controller.configuration().setAuctionEndTimestamp(c.end);
        m_pStorage->setCharacterData(character(c.earliest, c.latest, 500));
        EXPECT_EQ(m_Controller.configuration().minimumBid(), c.expectedBid) << c.bid;
        EXPECT_EQ(m_Controller.configuration().auctionEndTimestamp(), c.expectedEnd) << c.end;
        EXPECT_EQ(m_Controller.configuration().minimumMinimumBid(), 500);
    }
}

// A picked item and a picked highlight leave the pickers for the overview;
// store items are highlights above the textual ids and go back as store items.
TEST_F(CharacterTradeDialogControllerTest, PickedEntriesMoveToTheOverviewAndLeaveInTheRequest)
{
    m_Controller.showDialog();
    // The entries are type, tier and amount. Two of them share a type and differ in tier, so a
    // pick has to match both; 9999 is a type without an appearance.
    m_pStorage->setHighlightItems({ { SwordTypeId, 1, 1 }, { SwordTypeId, 0, 2 }, { 9999, 0, 1 } });
    m_pStorage->setStoreItems({ { CakeTypeId, 0, 1500 } });
    m_pStorage->setTextualHighlights(
        { { 1, QStringLiteral("Achievements"), { { 7, QStringLiteral("Rat King") } } } });
    const auto &items = *qobject_cast<QAbstractItemModel *>(m_Controller.itemsModel());
    const auto &pickedItems = *qobject_cast<QAbstractItemModel *>(m_Controller.characterOverviewItemsModel());
    const auto &highlights = *qobject_cast<QAbstractItemModel *>(m_Controller.highlightsModel());
    ASSERT_EQ(highlights.rowCount(), 2);
    // The amount of the store item is grouped by thousands and put before its name by the pattern
    // of the translator.
    EXPECT_EQ(column(highlights, 259), (QStringList { "Rat King", "1,500 Fresh Cake" }));
    // The store item's id is 65535 plus its type id: 65535 + 3031 = 68566. It can therefore share
    // one list and one selection with the textual highlights.
    EXPECT_EQ(column(highlights, 258), (QStringList { "7", "68566" }));
    // An object the appearances do not know still shows, as unknown.
    EXPECT_EQ(column(items, 258), (QStringList { "Magic Sword", "Magic Sword", "unknown" }));

    m_Controller.addItem(SwordTypeId, 1);
    m_Controller.addHighlight(68566);
    // The spy starts after the store item was picked, so it sees the two calls for highlight 7.
    // The second call still emits but adds nothing: two signals, yet two highlights in total, the
    // cake and the 7.
    QSignalSpy selected(&m_Controller.configuration(),
        &dravo::trade::TCharacterAuctionConfiguration::selectedHighlightsChanged);
    m_Controller.addHighlight(7);
    m_Controller.addHighlight(7);
    EXPECT_EQ(selected.count(), 2);
    EXPECT_EQ(m_Controller.configuration().selectedHighlightCount(), 2);
    EXPECT_EQ(items.rowCount(), 2);
    // The picked sword had tier 1, so the sword of tier 0 and the unknown object are what remains
    // in the picker.
    EXPECT_EQ(column(items, 261), (QStringList { "0", "0" }));
    EXPECT_EQ(pickedItems.rowCount(), 1);
    EXPECT_EQ(highlights.rowCount(), 0);

    m_Controller.configuration().setMinimumBid(700);
    m_Controller.requestCheckConfiguration();
    // The reference points into m_Sent and holds until another message is stored there, which may
    // move the elements. Read it before causing the next request.
    const pp::GameclientMessageCharacterTradeConfigurationAction &check = m_Sent.back();
    EXPECT_EQ(check.action(), 2);
    EXPECT_EQ(check.request().value_1(), 700u);
    // The selection is split by kind again: picked items go to items_3 with their tier, store
    // items to items_4 under their own type id 3031 and not the combined 68566, and textual
    // highlights to values_5.
    ASSERT_EQ(check.request().items_3_size(), 1);
    EXPECT_EQ(check.request().items_3(0).type_id(), SwordTypeId);
    EXPECT_EQ(check.request().items_3(0).tier(), 1u);
    ASSERT_EQ(check.request().items_4_size(), 1);
    EXPECT_EQ(check.request().items_4(0).type_id(), CakeTypeId);
    EXPECT_EQ(check.request().items_4(0).tier(), 0u);
    ASSERT_EQ(check.request().values_5_size(), 1);
    EXPECT_EQ(check.request().values_5(0), 7u);

    // New highlights from the server empty the selection.
    m_pStorage->setHighlightItems({ { SwordTypeId, 1, 1 } });
    EXPECT_EQ(m_Controller.configuration().selectedItemCount(), 0);
    EXPECT_EQ(pickedItems.rowCount(), 0);
}

// The summary unblocks the confirmation only with a fee and no problem of the
// server; the server's problems come first and block it.
TEST_F(CharacterTradeDialogControllerTest, TheSummaryListsCostsAndWarningsAndBlocksOnProblems)
{
    m_Controller.showDialog();
    m_pStorage->setCharacterData(character(1000, 2000, 500));
    const auto &confirmations = *qobject_cast<QAbstractItemModel *>(m_Controller.confirmationsModel());

    m_Controller.requestCheckConfiguration();
    // An answer without problems but with a fee of 0 does not count as a usable summary, so no
    // rows appear and the confirmation stays blocked.
    m_pStorage->setSummary({}, 0);
    EXPECT_EQ(confirmations.rowCount(), 0);
    EXPECT_TRUE(m_Controller.hasConfirmationError());

    m_pStorage->setSummary({}, 250);
    // Six rows without problems: the bid, the end and the fee, followed by three more, the last of
    // which is a warning. A warning does not block.
    EXPECT_EQ(confirmations.rowCount(), 6);
    EXPECT_FALSE(m_Controller.hasConfirmationError());
    const QStringList texts = column(confirmations, 257);
    // The colour pattern of the translation becomes a font tag around the character's name, and
    // the bid shows the floor of 500 because none was entered.
    EXPECT_EQ(texts[0], QStringLiteral("<font color=\"#ffcc00\">Mira</font> from 500"));
    // The end was not entered either and was moved to the latest end, 2000. The expected text uses
    // the shared formatter, so it does not depend on the time zone of the machine.
    EXPECT_EQ(texts[1], QStringLiteral("ends ") + dravo::shared::formatTimestampWithSeconds(2000));
    EXPECT_EQ(texts[2], QStringLiteral("fee 250"));
    EXPECT_EQ(confirmations.index(5, 0).data(258).value<TDravoEnumsQmlType::EYesNoWarning>(),
        TDravoEnumsQmlType::Warning);

    // Checking again blocks until the answer, which lists the problems first.
    m_Controller.requestCheckConfiguration();
    EXPECT_TRUE(m_Controller.hasConfirmationError());
    EXPECT_EQ(confirmations.rowCount(), 0);
    m_pStorage->setSummary({ QStringLiteral("Too <i>many</i> coins"), QStringLiteral("Busy") }, 250);
    // Two problems ahead of the same six rows make eight. The fee is valid this time, so the block
    // comes from the problems alone.
    EXPECT_EQ(confirmations.rowCount(), 8);
    EXPECT_TRUE(m_Controller.hasConfirmationError());
    EXPECT_EQ(column(confirmations, 257).first(), QStringLiteral("Too &lt;i&gt;many&lt;/i&gt; coins"));
    EXPECT_EQ(confirmations.index(1, 0).data(258).value<TDravoEnumsQmlType::EYesNoWarning>(),
        TDravoEnumsQmlType::No);

    m_Controller.requestConfirmConfiguration();
    EXPECT_EQ(sentActions().back(), 3);
    // The confirmation carries the end that the controller settled on, not the 0 the configuration
    // started with.
    EXPECT_EQ(m_Sent.back().request().value_2(), 2000u);
}

// Without a session the dialog asks nothing and ignores the storage it had.
TEST_F(CharacterTradeDialogControllerTest, WithoutASessionNothingIsSentOrShown)
{
    // The fixture connected the controller already, so this call has to undo that connection. The
    // storage is then filled on purpose to show that its changes no longer arrive.
    m_Controller.connectToGameSession(nullptr);
    m_Controller.showDialog();
    m_Controller.requestConditions();
    m_Controller.requestCheckConfiguration();
    m_Controller.requestConfirmConfiguration();
    m_pStorage->setCharacterData(character(1000, 2000, 500));
    EXPECT_TRUE(m_Sent.empty());
    EXPECT_EQ(m_Controller.qmlCharacterData().characterName(), QString());
}

// The pickers search names (items) or categories and texts (highlights),
// ignoring case, and order highlights by category while keeping the
// server's order within one.
TEST(CharacterTradeHighlightModelsTest, PickersFilterAndSortAsThePlayerReadsThem)
{
    auto pItems = std::make_shared<dravo::trade::THighlightedObjectSet>();
    dravo::trade::TItemHighlightsSortProxyModel itemPicker(false, pItems);
    // The second row has the word in its description and not in its name, so a search that also
    // read descriptions would find two rows.
    itemPicker.replaceRows({ { 20, 0, QStringLiteral("Magic Sword"), QString(), 1 },
        { 10, 0, QStringLiteral("Shield"), QStringLiteral("Stops a sword."), 1 } });
    itemPicker.setFilterString(QStringLiteral("sword"));
    EXPECT_EQ(column(itemPicker, 258), (QStringList { "Magic Sword" }));
    itemPicker.setFilterString(QString());
    // Without a filter the rows are ordered by the number in this role. Ordering by name would put
    // Magic Sword, which has 20, first.
    EXPECT_EQ(column(itemPicker, 257), (QStringList { "10", "20" }));

    auto pIds = std::make_shared<dravo::trade::THighlightIdSet>();
    dravo::trade::TTextualHighlightsSortProxyModel highlights(false, pIds);
    // The categories Alpha and alpha differ in case alone and count as equal, so ids 2 and 3 keep
    // the order they came in. A sort that is not stable could swap them.
    highlights.replaceRows({ { QString(), QStringLiteral("beta"), 1, QStringLiteral("first") },
        { QString(), QStringLiteral("Alpha"), 2, QStringLiteral("second") },
        { QString(), QStringLiteral("alpha"), 3, QStringLiteral("third achievement") },
        { QString(), QStringLiteral("Achievements"), 4, QStringLiteral("fourth") } });
    EXPECT_EQ(column(highlights, 257), (QStringList { "Achievements", "Alpha", "alpha", "beta" }));
    // Id 4 matches by its category and id 3 by the lower-case word in its text. The hits stay in
    // category order, which is why 4 comes before 3.
    highlights.setFilterString(QStringLiteral("Achiev"));
    EXPECT_EQ(column(highlights, 258), (QStringList { "4", "3" }));
}

// The dialog's pages: the overview leaves no add button for a fifth item or a
// sixth highlight, a character without vocation adds no items, and a bid
// below the floor turns the field red and blocks the next step.
TEST_F(CharacterTradeDialogControllerTest, ThePagesKeepTheLimitsOfItemsHighlightsAndTheBid)
{
    // The QML types have to be known before showDialog, which creates the dialog item from them.
    dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::gamewindow::registerGameWindowQmlTypes);
    dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::store::registerStoreViewQmlTypes);
    dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::trade::registerTradeViewQmlTypes);
    TSidebarTestWindow window(700);
    // Declared after the window, so it is destroyed first, while the engine and the root item it
    // was given still exist.
    TCharacterTradeDialogController controller(window.engine(), window.rootItem());
    controller.connectToGameSession(m_pSession);
    controller.showDialog();
    QQuickItem *pDialog = controller.dialogItem();
    ASSERT_NE(pDialog, nullptr);
    const auto child = [pDialog](
                           const char *name) { return pDialog->findChild<QObject *>(QLatin1String(name)); };
    // The count of a repeater in the dialog, which equals the add buttons still on show.
    const auto freePlaces = [&child](const char *name) { return child(name)->property("count").toInt(); };
    TCharacterTradeCharacterData data = character(1000, 2000, 500);
    data.vocation = QStringLiteral("None");
    m_pStorage->setCharacterData(data);
    std::vector<dravo::trade::TCharacterTradeItem> items;
    QList<dravo::trade::TCharacterTradeHighlightEntry> facts;
    // Six entries of each kind are more than the four items and five highlights that fit, so the
    // places run out before the entries do.
    for (std::uint16_t i = 1; i <= 6; ++i) {
        items.push_back({ static_cast<std::uint16_t>(SwordTypeId + i), 0, 1 });
        facts.push_back({ i, QStringLiteral("Fact %1").arg(i) });
    }
    m_pStorage->setHighlightItems(QList<dravo::trade::TCharacterTradeItem>(items.begin(), items.end()));
    m_pStorage->setTextualHighlights({ { 1, QStringLiteral("Achievements"), facts } });
    ASSERT_TRUE(child("characterTradeNextButton")->property("enabled").toBool());
    // State 1 is the configuration step. Events are processed after each change of the dialog so
    // that its elements have caught up before they are read.
    pDialog->setProperty("dialogState", 1);
    QCoreApplication::processEvents();

    ASSERT_EQ(freePlaces("characterTradeFreeItemPlaces"), 4);
    QQuickItem *pAddItem = nullptr;
    // The repeater's itemAt belongs to QML, so it is called by name and its result comes back
    // through the return argument.
    QMetaObject::invokeMethod(
        child("characterTradeFreeItemPlaces"), "itemAt", Q_RETURN_ARG(QQuickItem *, pAddItem), Q_ARG(int, 0));
    ASSERT_NE(pAddItem, nullptr);
    EXPECT_FALSE(pAddItem->isEnabled()) << "no vocation, no items";
    // These picks go straight to the controller and not through the disabled button. The rest of
    // the test is about the free places: 4 - 4 items and 5 - 5 highlights leave none.
    for (std::uint16_t i = 1; i <= 4; ++i)
        controller.addItem(SwordTypeId + i, 0);
    for (std::uint16_t i = 1; i <= 5; ++i)
        controller.addHighlight(i);
    QCoreApplication::processEvents();
    EXPECT_EQ(freePlaces("characterTradeFreeItemPlaces"), 0);
    EXPECT_EQ(freePlaces("characterTradeFreeHighlightPlaces"), 0);
    EXPECT_EQ(child("characterTradeSelectedItems")->property("count").toInt(), 4);
    EXPECT_EQ(child("characterTradeSelectedHighlights")->property("count").toInt(), 5);
    // Removing one of five highlights brings one add button back.
    controller.removeHighlight(3);
    QCoreApplication::processEvents();
    EXPECT_EQ(freePlaces("characterTradeFreeHighlightPlaces"), 1);

    EXPECT_TRUE(child("characterTradeNextButton")->property("enabled").toBool());
    // 300 is below the floor of 500 that came with the character data. Raising the text to 800
    // lifts the block again without another answer from the server.
    child("characterTradeMinimumBid")->setProperty("text", QStringLiteral("300"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(child("characterTradeNextButton")->property("enabled").toBool());
    EXPECT_EQ(child("characterTradeMinimumBid")->property("color").value<QColor>(), QColor(Qt::red));
    child("characterTradeMinimumBid")->setProperty("text", QStringLiteral("800"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(child("characterTradeNextButton")->property("enabled").toBool());
}

// The dialog item of an opened dialog on the configuration step, with
// Mira's data, two items and three highlights from the server.
class CharacterTradePagesTest : public CharacterTradeDialogControllerTest {
protected:
    // Written as numbers into the dialog's configurationState property, so the values have to
    // match the states used in QML.
    enum EConfigurationState { None = 0, AuctionEnd = 2, Items = 3, Highlights = 4 };

    // The window and the controller are members and exist before this body runs. The types still
    // come in time, because the item is created by showDialog.
    CharacterTradePagesTest()
    {
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::gamewindow::registerGameWindowQmlTypes);
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::store::registerStoreViewQmlTypes);
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::trade::registerTradeViewQmlTypes);
        m_Dialog.connectToGameSession(m_pSession);
        m_Dialog.showDialog();
        m_pDialog = m_Dialog.dialogItem();
        // A constructor cannot use the fatal assertions of the test framework, so it stops here
        // and the tests begin by checking m_pDialog themselves.
        if (m_pDialog == nullptr)
            return;
        m_pStorage->setCharacterData(character(Earliest, Latest, 500));
        m_pStorage->setHighlightItems({ { SwordTypeId, 0, 1 }, { CakeTypeId, 0, 4 } });
        m_pStorage->setTextualHighlights({ { 1, QStringLiteral("Achievements"),
            { { 7, QStringLiteral("Rat Catcher") }, { 8, QStringLiteral("Early Riser") },
                { 9, QStringLiteral("Loyal") } } } });
        // Set after the server's data, because the conditions in them decide whether the player
        // may leave the first step.
        m_pDialog->setProperty("dialogState", 1);
        QCoreApplication::processEvents();
    }

    // Searches below the dialog item, which must not be null, and returns null when no child has
    // the name.
    QObject *child(const char *name) const { return m_pDialog->findChild<QObject *>(QLatin1String(name)); }
    void open(EConfigurationState state)
    {
        m_pDialog->setProperty("configurationState", static_cast<int>(state));
        QCoreApplication::processEvents();
    }
    // Invokes the button's signal by name, so no mouse event, position or focus is involved.
    void press(const char *button)
    {
        QMetaObject::invokeMethod(child(button), "clicked");
        QCoreApplication::processEvents();
    }
    // Uses local time, as the hour and minute fields of the picker do, so the expectations hold in
    // whichever time zone the tests run.
    static int localTime(int month, int day, int hour, int minute, int second = 0)
    {
        return static_cast<int>(
            QDateTime(QDate(2027, month, day), QTime(hour, minute, second)).toSecsSinceEpoch());
    }

    // Neither end lies on a quarter of an hour.
    const int Earliest = localTime(1, 15, 8, 7, 30);
    const int Latest = localTime(1, 22, 10, 20);
    TSidebarTestWindow m_Window { 700 };
    // Placed after the window for its engine and root item, and therefore destroyed before it.
    TCharacterTradeDialogController m_Dialog { m_Window.engine(), m_Window.rootItem() };
    QQuickItem *m_pDialog = nullptr;
};

// The picker starts at the configured end; what the player picks outside the
// allowed span becomes its nearest end, the earliest or the latest itself.
// OK keeps the pick, cancel forgets it.
TEST_F(CharacterTradePagesTest, TheAuctionEndPickerKeepsTheEndBetweenTheEarliestAndTheLatest)
{
    ASSERT_NE(m_pDialog, nullptr);
    ASSERT_EQ(m_Dialog.configuration().auctionEndTimestamp(), Latest);
    open(AuctionEnd);
    QObject *pPicker = child("characterTradeAuctionEndPicker");
    ASSERT_NE(pPicker, nullptr);
    // The picker holds the exact end of 10:20 although its minute field can only show the quarter
    // from 15 to 29. Opening it does not round the stored value.
    EXPECT_EQ(pPicker->property("selectedEnd").toInt(), Latest);
    EXPECT_EQ(child("characterTradeEndHour")->property("currentIndex").toInt(), 10);
    EXPECT_EQ(child("characterTradeEndMinute")->property("currentIndex").toInt(), 1) << "20 lies in 15-29";

    struct Step {
        const char *what;
        int day; // 0: the day stays
        int hour;
        int minuteIndex;
        int expectedEnd;
    };
    // The steps build on one another: a day of 0 keeps the day of the step before, so their order
    // must stay. For example, 22 January 23:15 lies after the latest end of 10:20 and becomes that
    // end, and 15 January 8:00 lies before 8:07:30 and becomes the earliest end with its seconds.
    const Step steps[] = {
        { "a later hour of the last day", 22, 23, 1, Latest },
        { "an earlier hour of the last day", 0, 9, 0, localTime(1, 22, 9, 0) },
        { "a day in between", 18, 9, 0, localTime(1, 18, 9, 0) },
        { "the first day before the earliest end", 15, 8, 0, Earliest },
        { "a later quarter of the first day", 0, 8, 3, localTime(1, 15, 8, 45) },
    };
    for (const Step &step : steps) {
        // The noon in the date has no effect on the result: the third step expects 9:00, which
        // comes from the hour and minute fields.
        if (step.day != 0)
            child("characterTradeEndCalendar")
                ->setProperty("selectedDate", QDateTime(QDate(2027, 1, step.day), QTime(12, 0)));
        child("characterTradeEndHour")->setProperty("currentIndex", step.hour);
        child("characterTradeEndMinute")->setProperty("currentIndex", step.minuteIndex);
        QCoreApplication::processEvents();
        EXPECT_EQ(pPicker->property("selectedEnd").toInt(), step.expectedEnd) << step.what;
    }
    EXPECT_EQ(m_Dialog.configuration().auctionEndTimestamp(), Latest) << "nothing is kept before OK";
    press("characterTradeOkButton");
    EXPECT_EQ(m_Dialog.configuration().auctionEndTimestamp(), localTime(1, 15, 8, 45));
    EXPECT_EQ(m_pDialog->property("configurationState").toInt(), None);

    open(AuctionEnd);
    // The reopened picker starts from the end accepted by OK, 8:45, and no longer from the latest
    // one.
    EXPECT_EQ(child("characterTradeEndHour")->property("currentIndex").toInt(), 8);
    child("characterTradeEndHour")->setProperty("currentIndex", 12);
    QCoreApplication::processEvents();
    press("characterTradePickerCancelButton");
    EXPECT_EQ(m_Dialog.configuration().auctionEndTimestamp(), localTime(1, 15, 8, 45));
    open(AuctionEnd);
    EXPECT_EQ(pPicker->property("selectedEnd").toInt(), localTime(1, 15, 8, 45))
        << "the cancelled pick is gone";
}

// What the player types filters the picker once the typing pauses; the erase
// button and every new opening of a picker show everything again.
TEST_F(CharacterTradePagesTest, ThePickersSearchWhatThePlayerTypes)
{
    ASSERT_NE(m_pDialog, nullptr);
    auto *pHighlights = qobject_cast<QAbstractItemModel *>(m_Dialog.highlightsModel());
    auto *pItems = qobject_cast<QAbstractItemModel *>(m_Dialog.itemsModel());
    open(Highlights);
    ASSERT_EQ(pHighlights->rowCount(), 3);
    // Written in capitals to show that case does not matter. Of the three highlights only Rat
    // Catcher contains it.
    child("characterTradeHighlightSearchField")->setProperty("text", QStringLiteral("RAT"));
    // The filter follows after a pause in typing, so the row count is awaited; qWaitFor keeps the
    // event loop running meanwhile.
    EXPECT_TRUE(QTest::qWaitFor([pHighlights] { return pHighlights->rowCount() == 1; }));
    EXPECT_EQ(column(*pHighlights, 259), (QStringList { "Rat Catcher" }));
    press("characterTradeHighlightSearchErase");
    EXPECT_EQ(child("characterTradeHighlightSearchField")->property("text").toString(), QString());
    EXPECT_TRUE(QTest::qWaitFor([pHighlights] { return pHighlights->rowCount() == 3; }));

    child("characterTradeHighlightSearchField")->setProperty("text", QStringLiteral("riser"));
    EXPECT_TRUE(QTest::qWaitFor([pHighlights] { return pHighlights->rowCount() == 1; }));
    // Closes the picker with a search still in place, which the reopening further down has to
    // clear.
    press("characterTradePickerCancelButton");
    open(Items);
    child("characterTradeItemSearchField")->setProperty("text", QStringLiteral("cake"));
    EXPECT_TRUE(QTest::qWaitFor([pItems] { return pItems->rowCount() == 1; }));
    EXPECT_EQ(column(*pItems, 258), (QStringList { "Fresh Cake" }));
    press("characterTradePickerCancelButton");

    open(Highlights);
    EXPECT_EQ(child("characterTradeHighlightSearchField")->property("text").toString(), QString());
    // No wait here: opening the picker must drop the old filter at once and not after the typing
    // pause.
    EXPECT_EQ(pHighlights->rowCount(), 3) << "a picker opens with no search";
    press("characterTradePickerCancelButton");
    open(Items);
    EXPECT_EQ(pItems->rowCount(), 2);
}

// However the player closes the dialog, it tells once that it closed, and a
// closed dialog tells nothing more.
TEST_F(CharacterTradePagesTest, EveryWayOfClosingTellsOnceThatTheDialogClosed)
{
    ASSERT_NE(m_pDialog, nullptr);
    // The button handler, the request to close and the direct close are called through member
    // pointers, so one loop holds them to the same behaviour.
    const std::pair<const char *, void (TCharacterTradeDialogController::*)()> ways[] = {
        { "the close button", &TCharacterTradeDialogController::closeButtonClicked },
        { "the cancel button", &TCharacterTradeDialogController::requestClose },
        { "the game", &TCharacterTradeDialogController::closeDialog },
    };
    for (const auto &[what, close] : ways) {
        m_Dialog.showDialog();
        // The item is asked from the controller in each round, because closing ends the one that
        // the fixture stored in m_pDialog.
        ASSERT_NE(m_Dialog.dialogItem(), nullptr) << what;
        QSignalSpy closed(&m_Dialog, &TCharacterTradeDialogController::dialogClosed);
        (m_Dialog.*close)();
        EXPECT_EQ(closed.count(), 1) << what;
        EXPECT_EQ(m_Dialog.dialogItem(), nullptr) << what;
        (m_Dialog.*close)();
        EXPECT_EQ(closed.count(), 1) << what << ", once more";
    }
}

// The character's name in the overview's caption comes from the server and is
// shown as typed, not as markup.
TEST_F(CharacterTradePagesTest, TheOverviewShowsTheCharactersNameAsTyped)
{
    ASSERT_NE(m_pDialog, nullptr);
    TCharacterTradeCharacterData data = character(Earliest, Latest, 500);
    data.characterName = QStringLiteral("<i>Mira</i>");
    m_pStorage->setCharacterData(data);
    QCoreApplication::processEvents();
    auto *pOverview = qobject_cast<QQuickItem *>(child("characterTradeOverview"));
    ASSERT_NE(pOverview, nullptr);
    // The caption is an item of its own, reached through the label property of the overview.
    const auto *pCaption = pOverview->property("label").value<QQuickItem *>();
    ASSERT_NE(pCaption, nullptr);
    EXPECT_TRUE(pCaption->property("text").toString().contains(QStringLiteral("<i>Mira</i>")));
    // Plain text is what lets the name stay unescaped here. Escaping it as in the rows of the
    // conditions would show the player the entities in place of the brackets.
    EXPECT_EQ(pCaption->property("textFormat").toInt(), Qt::PlainText);
}

} // namespace
