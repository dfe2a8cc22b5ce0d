// The NPC trade widget lists the trader's goods of one direction, preselects
// what may be traded, prices the selection and sends the trade, asking first
// before a large one.
#include "SidebarTestWindow.h"
#include "TIgnoredEventFilterModes.h"
#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "appearances/manager/TAppearancesManager.h"
#include "appearances/spriteresolver/TAppearanceTypeSpritesheetMapping.h"
#include "appearances/tracker/TAppearanceInstanceTracker.h"
#include "appearances/types/AppearanceConversion.h"
#include "appearances/types/TAppearanceType.h"
#include "appearances/types/TSpecialMeaningAppearanceIds.h"
#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/sidebar/TSidebarOptions.h"
#include "container/storage/TInventoryContainer.h"
#include "container/view/ContainerViewQmlTypeRegistration.h"
#include "game/player/TPlayerData.h"
#include "gamewindow/contextmenu/TContextMenuController.h"
#include "gamewindow/contextmenu/TContextMenuEntryItem.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "gamewindow/qmltypes/GameWindowQmlTypeRegistration.h"
#include "proto/ClientContainerMessages.pb.h"
#include "proto/TradeMessages.pb.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "support/TMockGameSession.h"
#include "trade/NPCTradeWares.h"
#include "trade/handlers/TNPCTradeProtocolMessageHandler.h"
#include "trade/storage/TNPCTradeStorage.h"
#include "trade/view/TNPCTradeController.h"
#include "trade/view/TradeViewQmlTypeRegistration.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

namespace pp = dravo::protobuf::protocol;
using dravo::test::addNPCTradeWare;
using dravo::trade::TNPCTradeController;
using dravo::trade::TNPCTradePurchaseLimits;
using ::testing::NiceMock;
using ::testing::Return;

// The ids are test data: the fixture registers them as appearance types, and both the offer and
// the expected messages refer to the goods by them.
constexpr std::uint16_t TradeGold = 3031;
constexpr std::uint16_t TradeCheese = 3607;
constexpr std::uint16_t TradeSword = 3264;
// Arrows are the stackable ware, so they may exceed 100 pieces in one trade, while cheese and
// swords may not.
constexpr std::uint16_t TradeArrow = 3447; // cumulative

// Each row makes one limit the tightest, so the expected amount shows which rule decided it. The
// pure function is called directly and needs no fixture.
TEST(NPCTradeLimitsTest, TheLargestPurchaseFollowsMoneyCapacityBackpacksAndStacks)
{
    struct TCase {
        const char *what;
        // Filled by position: money, free capacity, price, weight per piece, then whether the good
        // is cumulative, whether backpacks are bought along, and whether capacity is ignored.
        TNPCTradePurchaseLimits limits;
        std::uint16_t expected;
    };
    const std::uint64_t billion = 1000000000;
    // With backpacks, the 20 gold come off first: 100 - 20 leaves 80, which is 8 pieces at 10. In
    // the row with 4000 capacity, 40 pieces weigh 400 and fill two backpacks; a 41st piece would
    // need a third one, which no longer fits. Capacity is signed, so -5 must give 0 rather than a
    // huge unsigned number, and a price of 0 must give 0 without a division by it.
    const TCase cases[] = {
        { "money", { 100, 100000, 10, 0, false, false, false }, 10 },
        { "backpacks: one for 20 gold, 8 pieces for 80", { 100, 100000, 10, 0, false, true, false }, 8 },
        { "capacity", { 1000, 250, 1, 100, false, false, false }, 2 },
        { "capacity ignored", { 1000, 250, 1, 100, false, false, true }, 100 },
        { "a weightless good needs no capacity", { 50, 0, 1, 0, false, false, false }, 50 },
        { "backpacks weigh even for a weightless good", { 50, 1000, 1, 0, false, true, false }, 0 },
        { "a backpack and its rest", { 1000, 4000, 1, 10, false, true, false }, 40 },
        { "no more than 100 of a single good", { billion, 1000000, 1, 0, false, false, false }, 100 },
        { "no more than 10,000 of a cumulative good", { billion, 0, 1, 0, true, false, true }, 10000 },
        { "no money", { 0, 100000, 5, 0, false, false, false }, 0 },
        { "a free good costs nothing but is not sold", { 100, 100000, 0, 0, false, false, false }, 0 },
        { "negative capacity", { 100, -5, 1, 1, false, false, false }, 0 },
        { "the largest balance", { UINT64_MAX, 0, 1, 0, true, false, true }, 10000 },
    };
    // A failing row does not stop the loop, and the streamed text tells which row it was.
    for (const TCase &c : cases)
        EXPECT_EQ(dravo::trade::maximumPurchaseAmount(c.limits), c.expected) << c.what;
}

// A backpack has 20 slots. A single good takes one slot per piece and a cumulative good one slot
// per stack of 100, and every backpack begun is paid in full.
TEST(NPCTradeLimitsTest, BackpacksAddTwentyGoldPerTwentyPiecesOrStacks)
{
    // 21 pieces need two backpacks, the second for one piece only: 210 + 40 = 250.
    EXPECT_EQ(dravo::trade::purchasePrice(21, 10, false, true), 21u * 10 + 2 * 20);
    // 150 cumulative pieces are two stacks and fit into one backpack, so only 20 gold are added.
    EXPECT_EQ(dravo::trade::purchasePrice(150, 2, true, true), 300u + 20);
    EXPECT_EQ(dravo::trade::purchasePrice(21, 10, false, false), 210u);
    // Nothing bought means no backpack either; rounding up must not start at one.
    EXPECT_EQ(dravo::trade::purchasePrice(0, 10, false, true), 0u);
    // 10,000 pieces at the highest price do not wrap around 32 bits.
    EXPECT_EQ(dravo::trade::purchasePrice(10000, UINT32_MAX, true, true), 10000ull * UINT32_MAX + 5 * 20);
}

// Wires real storage, protocol handler, player data and options to the controller and mocks only
// the session that hands them out. Messages from the server go in through the handler, and what
// the controller sends comes back as the handler's signals. The order of the members matters,
// since later ones are built from earlier ones and are destroyed before them.
class NPCTradeControllerTest : public ::testing::Test {
protected:
    // The order is fixed: types and session defaults first, then balances, offer and the player's
    // goods, and the widget last, as it works on what the session returns.
    NPCTradeControllerTest()
    {
        // The special ids are shared by the whole process, so a copy is kept for the destructor to
        // put back.
        m_SavedIds = dravo::appearances::TSpecialMeaningAppearanceIds::current();
        // The offer below names the same id as its currency, which is what lets the tests expect a
        // trade in gold.
        dravo::appearances::TSpecialMeaningAppearanceIds::current().m_GoldCoinID = TradeGold;
        // The tuples deduce to one common type because the string literals decay to pointers; a
        // list of differing types would not compile here.
        for (const auto &[id, name, cumulative] :
            { std::tuple { TradeGold, "gold coin", true }, std::tuple { TradeCheese, "cheese", false },
                std::tuple { TradeSword, "sword", false }, std::tuple { TradeArrow, "arrow", true } }) {
            dravo::appearances::TAppearanceType type;
            type.m_ID = id;
            type.m_Name = QString::fromLatin1(name);
            type.m_IsCumulative = cumulative;
            type.m_Category = dravo::appearances::APPEARANCE_CATEGORY_OBJECT;
            // The type is moved away here, so all its fields have to be set before this call.
            m_pAppearances->insertAppearanceType(dravo::appearances::APPEARANCE_CATEGORY_OBJECT, id,
                dravo::appearances::completeFrameGroups(std::move(type)));
        }
        m_pConfiguration->registerPart(m_pOptions);
        // ON_CALL supplies an answer without demanding that the call happens, so each test is free
        // to use only part of the session. The members returned exist already, since member
        // initialisers run before the constructor's body.
        ON_CALL(*m_pSession, getCharacterConfigurationManager()).WillByDefault(Return(m_pConfiguration));
        ON_CALL(*m_pSession, getNPCTradeStorage()).WillByDefault(Return(m_pStorage));
        ON_CALL(*m_pSession, getNPCTradeProtocolMessageHandler()).WillByDefault(Return(m_pHandler));
        ON_CALL(*m_pSession, getPlayerData()).WillByDefault(Return(m_pPlayer));
        ON_CALL(*m_pSession, getAppearancesManager()).WillByDefault(Return(m_pAppearances));
        // Records each message in place of a connection to the server. No balance or stock changes
        // as a result, so later trades in a test still start from the same 1,000 gold and three
        // swords.
        QObject::connect(m_pHandler.get(), &dravo::trade::TNPCTradeProtocolMessageHandler::sendBuyObject,
            [this](const pp::GameclientMessageBuyObject &message) { m_Bought.push_back(message); });
        QObject::connect(m_pHandler.get(), &dravo::trade::TNPCTradeProtocolMessageHandler::sendSellObject,
            [this](const pp::GameclientMessageSellObject &message) { m_Sold.push_back(message); });
        // 400 carried and 600 in the bank give the 1,000 gold that the tests calculate with.
        m_pPlayer->setInventoryGoldBalance(400);
        m_pPlayer->setBankGoldBalance(600);
        m_pPlayer->setCapacity(100000);
        // No event loop runs in a test, so anything posted by the setters waits until it is
        // delivered here.
        QCoreApplication::processEvents();
        pp::GameserverMessageNPCOffer offer;
        offer.set_text_1("Tomas");
        offer.set_value_3(TradeGold);
        // The last two numbers are the price the player pays and the price the trader pays. A 0
        // means that the ware is not traded in that direction: the sword cannot be bought, and the
        // arrow cannot be sold.
        addNPCTradeWare(offer, TradeCheese, "cheese", 40, 5, 2);
        addNPCTradeWare(offer, TradeSword, "sword", 3500, 0, 25);
        addNPCTradeWare(offer, TradeArrow, "arrow", 70, 3, 0);
        m_pHandler->handleNPCOfferMessage(offer);
        pp::GameserverMessagePlayerGoods goods;
        // The message owns the added entry; the pointer is only for filling it in. Swords are the
        // only goods the player has to sell.
        auto *pSword = goods.add_goods();
        pSword->set_type_id(TradeSword);
        pSword->set_count(3);
        m_pHandler->handlePlayerGoodsMessage(goods);
        m_Controller.initializeWidget(m_pSession);
        // Called by hand here and after later changes, so that the list and amounts are current
        // when a test reads them.
        m_Controller.updateTradableGoods();
    }
    // The body runs while the members still exist, so the saved ids can be written back before
    // they are destroyed. Without this, later tests in the same process would see this fixture's
    // gold id.
    ~NPCTradeControllerTest() override
    {
        dravo::appearances::TSpecialMeaningAppearanceIds::current() = m_SavedIds;
    }

    // Reads the names through the proxy in row order, so one comparison checks both which goods
    // are shown and how they are sorted.
    std::vector<QString> shownNames()
    {
        std::vector<QString> names;
        auto &proxy = m_Controller.traderInventoryProxy();
        for (int row = 0; row < proxy.rowCount(); ++row)
            names.push_back(
                proxy.index(row, 0).data(dravo::trade::TTraderInventoryModel::NameRole).toString());
        return names;
    }
    // Changes a copy of the current options and writes it back whole, so the fields that the
    // callback leaves alone keep their values. The refresh then applies the new options to the
    // list and the preselected amount.
    void setOptions(const std::function<void(dravo::config::TNpcTradeOptions &)> &change)
    {
        dravo::config::TNpcTradeOptions options = m_pOptions->npcTradeOptions();
        change(options);
        m_pOptions->setNpcTradeOptions(options);
        m_Controller.updateTradableGoods();
    }

    // Returns a value only so that it can serve as a member initialiser and run before the window
    // is built. As every test gets its own fixture, the registrars are added once per test.
    static bool registerViews()
    {
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::gamewindow::registerGameWindowQmlTypes);
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::container::registerContainerViewQmlTypes);
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::trade::registerTradeViewQmlTypes);
        return true;
    }

    dravo::appearances::TSpecialMeaningAppearanceIds m_SavedIds;
    // Has to stay above m_Window, because members are initialised in the order of declaration and
    // the window's engine comes after the registrars.
    bool m_ViewsRegistered = registerViews();
    // Declared before the controller, which is given its root item and engine and is destroyed
    // first.
    TSidebarTestWindow m_Window;
    // The configuration gets this directory as its root, which keeps the tests out of the user's
    // own settings. It is removed along with the fixture.
    QTemporaryDir m_Directory;
    std::shared_ptr<dravo::config::TCharacterConfigurationManager> m_pConfiguration =
        std::make_shared<dravo::config::TCharacterConfigurationManager>(
            std::make_shared<dravo::shared::TDravoFileSystemHelper>(
                QDir(m_Directory.path()), std::make_shared<::shared::TFileSystemHelper>()));
    // One object is shared by the configuration and the storage, so a change made through either
    // is seen by both, and the tests can read the result directly.
    std::shared_ptr<dravo::config::TSidebarOptions> m_pOptions =
        std::make_shared<dravo::config::TSidebarOptions>();
    std::shared_ptr<dravo::sprites::TAppearanceTypeSpritesheetMapping> m_pMapping =
        std::make_shared<dravo::sprites::TAppearanceTypeSpritesheetMapping>();
    std::shared_ptr<dravo::appearances::TAppearancesManager> m_pAppearances =
        std::make_shared<dravo::appearances::TAppearancesManager>(m_pMapping);
    // Outlives the storage, whose goods it tracks.
    std::shared_ptr<dravo::appearances::TAppearanceInstanceTracker> m_pTracker =
        std::make_shared<dravo::appearances::TAppearanceInstanceTracker>(m_pMapping);
    std::shared_ptr<dravo::game::TPlayerData> m_pPlayer = std::make_shared<dravo::game::TPlayerData>();
    std::shared_ptr<dravo::trade::TNPCTradeStorage> m_pStorage =
        std::make_shared<dravo::trade::TNPCTradeStorage>(
            m_pPlayer, std::make_shared<dravo::container::TInventoryContainer>(), m_pOptions);
    // Writes the offers and goods it receives into m_pStorage, the same storage that the session
    // hands to the controller.
    std::shared_ptr<dravo::trade::TNPCTradeProtocolMessageHandler> m_pHandler =
        std::make_shared<dravo::trade::TNPCTradeProtocolMessageHandler>(m_pStorage,
            std::make_shared<dravo::appearances::TAppearanceInstanceFactory>(m_pAppearances, m_pTracker, 150),
            nullptr);
    // NiceMock keeps calls without an expectation from printing warnings.
    std::shared_ptr<NiceMock<dravo::test::TMockGameSession>> m_pSession =
        std::make_shared<NiceMock<dravo::test::TMockGameSession>>();
    TNPCTradeController m_Controller { m_Window.rootItem(), m_Window.engine(), nullptr };
    std::vector<pp::GameclientMessageBuyObject> m_Bought;
    std::vector<pp::GameclientMessageSellObject> m_Sold;
};

// Follows one selection through a typed amount, a changed option and the loss of all money, to
// show that the amount is limited anew each time.
TEST_F(NPCTradeControllerTest, BuyingListsTheTradersGoodsWithTheirLargestAmounts)
{
    EXPECT_TRUE(m_Controller.npcIsBuying());
    EXPECT_TRUE(m_Controller.currencyIsGold());
    EXPECT_EQ(m_Controller.currencyTypeId(), TradeGold);
    // The name comes from the registered type "gold coin", with each word capitalised for display.
    EXPECT_EQ(m_Controller.currencyName(), QStringLiteral("Gold Coin"));
    EXPECT_EQ(m_Controller.bankBalance(), QStringLiteral("600"));
    EXPECT_EQ(m_Controller.inventoryBalance(), QStringLiteral("400"));
    EXPECT_EQ(m_Controller.availableCurrencyBalance(), 1000u);
    // Buying sorts by name unless told otherwise, so the arrow comes before the cheese.
    EXPECT_EQ(shownNames(), (std::vector<QString> { QStringLiteral("arrow"), QStringLiteral("cheese") }))
        << "the sword is only bought";
    const auto &model = m_Controller.traderInventoryProxy();
    EXPECT_EQ(
        model.index(0, 0).data(dravo::trade::TTraderInventoryModel::MaximumTradeAmountRole).toInt(), 333)
        << "1,000 gold at 3 each";
    // 1,000 gold would pay for 200 pieces at 5 each, so here the limit per trade decides and not
    // the money.
    EXPECT_EQ(
        model.index(1, 0).data(dravo::trade::TTraderInventoryModel::MaximumTradeAmountRole).toInt(), 100)
        << "a single good stops at 100";

    m_Controller.traderObjectSelected(TradeArrow, 0);
    EXPECT_EQ(m_Controller.amountPreselected(), 1) << "buying preselects one piece";
    m_Controller.setAmountPreselected(500);
    EXPECT_EQ(m_Controller.amountPreselected(), 333) << "never more than the maximum";
    EXPECT_EQ(m_Controller.buyOrSellPriceValue(), 999u);

    // The selection stays, but its 333 arrows would now cost 999 + 20 = 1,019. 326 arrows are four
    // stacks in one backpack and cost 978 + 20 = 998, while 327 would cost 1,001.
    setOptions([](auto &options) { options.purchaseShoppingBagWhenBuying = true; });
    EXPECT_EQ(m_Controller.amountPreselected(), 326) << "one backpack of 20 gold leaves 980 for 326 arrows";
    EXPECT_EQ(m_Controller.buyOrSellPriceValue(), 326u * 3 + 20);

    m_pPlayer->setInventoryGoldBalance(0);
    m_pPlayer->setBankGoldBalance(0);
    QCoreApplication::processEvents();
    m_Controller.updateTradableGoods();
    // Even the single piece that buying normally preselects is dropped when the maximum is 0.
    EXPECT_EQ(m_Controller.amountPreselected(), 0) << "without money nothing can be bought";
}

// Each row lays its ware's name out whole: a server's name as long as the
// protocol allows shows its start only.
TEST_F(NPCTradeControllerTest, ALongWareNameIsShortenedInItsRow)
{
    // A new offer replaces the previous one entirely, which is why the cheese is gone from the
    // list below.
    pp::GameserverMessageNPCOffer offer;
    offer.set_text_1("Tomas");
    offer.set_value_3(TradeGold);
    const std::string name(65000, 'n');
    addNPCTradeWare(offer, TradeArrow, name.c_str(), 70, 3, 0);
    m_pHandler->handleNPCOfferMessage(offer);
    m_Controller.updateTradableGoods();
    // 1,000 characters remain, followed by one ellipsis character. The row shows the name from the
    // offer, not the "arrow" of the registered type.
    EXPECT_EQ(shownNames(), std::vector<QString> { QString(1000, QLatin1Char('n')) + QChar(0x2026) });
}

TEST_F(NPCTradeControllerTest, SellingPreselectsTheWholeStockAndSendsTheTrade)
{
    // Selects something first, so that the switch has a selection to clear.
    m_Controller.traderObjectSelected(TradeCheese, 0);
    // Created after the selection, so it counts only the changes that the switch causes.
    QSignalSpy selection(&m_Controller, &TNPCTradeController::selectedTypeIdChanged);
    m_Controller.switchToSellItems();
    m_Controller.updateTradableGoods();
    EXPECT_FALSE(m_Controller.npcIsBuying());
    EXPECT_EQ(m_Controller.selectedTypeId(), 0) << "switching clears the selection";
    // At least one signal is required; the exact number is left open.
    EXPECT_GE(selection.count(), 1);
    EXPECT_EQ(m_Controller.amountPreselected(), 0);
    // Selling sorts by amount by default. The cheese stays listed with a stock of none because the
    // trader would pay for it, while the arrow is missing because its selling price is 0.
    EXPECT_EQ(shownNames(), (std::vector<QString> { QStringLiteral("sword"), QStringLiteral("cheese") }))
        << "the player's swords come before the cheese he has none of";

    m_Controller.traderObjectSelected(TradeSword, 0);
    // Selling starts with all three swords, unlike buying, which starts with one piece; at 25 each
    // they bring 75 gold.
    EXPECT_EQ(m_Controller.amountPreselected(), 3);
    EXPECT_EQ(m_Controller.buyOrSellPriceValue(), 75u);
    // Asks for more than the stock on purpose: the amount is reduced when sending, not only when
    // it is entered.
    m_Controller.buyOrSellSelectedGoods(5);
    ASSERT_EQ(m_Sold.size(), 1u);
    EXPECT_EQ(m_Sold.front().object().type_id(), TradeSword);
    EXPECT_EQ(m_Sold.front().count(), 3u) << "the amount sent is reduced to the stock";
    EXPECT_TRUE(m_Bought.empty());
}

TEST_F(NPCTradeControllerTest, ALargeTradeAsksFirstUnlessThePlayerTurnedTheQuestionOff)
{
    m_Controller.traderObjectSelected(TradeArrow, 0);
    // Amounts outside 1 to 10,000 are dropped altogether instead of being brought into range.
    for (const int ignored : { 0, 10001 }) {
        m_Controller.buyOrSellSelectedGoods(ignored);
        EXPECT_TRUE(m_Bought.empty()) << ignored;
    }
    m_Controller.buyOrSellSelectedGoods(100);
    // 100 is the largest amount sent without a question. ASSERT stops the test here, as back() on
    // an empty vector is undefined.
    ASSERT_EQ(m_Bought.size(), 1u) << "100 needs no question";
    EXPECT_EQ(m_Bought.back().count(), 100u);

    using EButton = dravo::gamewindow::TMessageDialogController::EButtonIdentifier;
    // The same question object is used for both rounds below; its dialogItem() is null while no
    // question is open.
    dravo::gamewindow::TMessageDialogController *pQuestion = m_Controller.largeTradeConfirmation();
    ASSERT_NE(pQuestion, nullptr);
    // Said no, nothing is bought; either answer closes the question.
    m_Controller.buyOrSellSelectedGoods(101);
    EXPECT_EQ(m_Bought.size(), 1u) << "101 asks first";
    // The text names the direction in lower case and the amount asked for.
    EXPECT_EQ(pQuestion->message(),
        qtTrId("npc_trade_allow_large_trades_without_warning").arg(qtTrId("buy").toLower()).arg(101));
    ASSERT_NE(pQuestion->dialogItem(), nullptr);
    // The second argument is the state of the dialog's check box. It is off here, so the next
    // large trade asks again.
    pQuestion->onDialogButtonClicked(static_cast<int>(EButton::NO), false);
    EXPECT_EQ(m_Bought.size(), 1u);
    EXPECT_EQ(pQuestion->dialogItem(), nullptr) << "the question stays open after no";

    m_Controller.buyOrSellSelectedGoods(101);
    ASSERT_NE(pQuestion->dialogItem(), nullptr);
    // Yes sends the trade that was waiting, and the ticked box also turns the question off for
    // good through the options.
    pQuestion->onDialogButtonClicked(static_cast<int>(EButton::YES), true);
    EXPECT_EQ(pQuestion->dialogItem(), nullptr) << "the question stays open after yes";
    ASSERT_EQ(m_Bought.size(), 2u);
    EXPECT_EQ(m_Bought.back().count(), 101u);
    EXPECT_TRUE(m_pOptions->npcTradeOptions().allowLargeTradesWithoutWarning);

    // 10,000 is still within the accepted range, so it is not dropped but reduced to 333, the most
    // that 1,000 gold buy at 3 each.
    m_Controller.buyOrSellSelectedGoods(10000);
    ASSERT_EQ(m_Bought.size(), 3u) << "no more question once turned off";
    EXPECT_EQ(m_Bought.back().count(), 333u) << "reduced to what 1,000 gold buy";
}

// The menu shows look for a good, then the current direction's sort orders
// and options with their states; a choice writes only its own option, and
// the sort order of the other direction stays.
TEST_F(NPCTradeControllerTest, TheContextMenuOffersTheDirectionsSortOrdersAndOptions)
{
    // Has to exist before the controller opens its menu, since the entries are read back from this
    // object.
    dravo::gamewindow::TContextMenuController menu(
        m_Window.engine(), m_Window.rootItem(), std::make_shared<TIgnoredEventFilterModes>());
    // Writes the current menu as one line: "-" for a separator, " *" after a checked entry and "|"
    // between them. It reads the entries anew on each call, so it also serves after the menu is
    // opened again.
    const auto rows = [&] {
        QStringList shown;
        for (const dravo::gamewindow::TContextMenuEntryItem *pEntry : menu.entryItems()) {
            shown.append(pEntry->isSeparator()
                    ? QStringLiteral("-")
                    : pEntry->text() + (pEntry->checked() ? QStringLiteral(" *") : QString()));
        }
        return shown.join(QLatin1Char('|'));
    };
    // Emits the entry's signal directly, without a click on the screen. Only the first entry with
    // the text is triggered, and a missing one fails the test without ending it.
    const auto choose = [&](const char *id) {
        for (dravo::gamewindow::TContextMenuEntryItem *pEntry : menu.entryItems()) {
            if (!pEntry->isSeparator() && pEntry->text() == qtTrId(id)) {
                emit pEntry->triggered();
                return;
            }
        }
        ADD_FAILURE() << "no entry " << id;
    };
    // Builds the expected line in the format of rows(). The " *" is cut off before the lookup,
    // because it is not part of the translation id. qtTrId() returns the id itself when no
    // translation is loaded, so the comparison works either way.
    const auto ids = [](std::initializer_list<const char *> list) {
        QStringList texts;
        for (const char *id : list) {
            const QString text = QString::fromLatin1(id);
            texts.append(text == QLatin1String("-") ? text
                    : text.endsWith(QLatin1String(" *"))
                    ? qtTrId(text.chopped(2).toLatin1().constData()) + QStringLiteral(" *")
                    : qtTrId(id));
        }
        return texts.join(QLatin1Char('|'));
    };

    // With a good given, the menu starts with the look entry. The stars are the defaults: sorting
    // by name and a visible name filter.
    m_Controller.contextMenuForObject(TradeCheese, 0);
    EXPECT_EQ(rows(),
        ids({ "context_look", "-", "npc_trade_sort_name *", "npc_trade_sort_price", "npc_trade_sort_weight",
            "-", "npc_trade_buy_backpacks", "npc_trade_ignore_capacity", "-", "npc_trade_show_name_filter *",
            "npc_trade_allow_large_trades_without_warning_context_menue" }));
    std::vector<quint32> looked;
    QObject::connect(m_pHandler.get(), &dravo::trade::TNPCTradeProtocolMessageHandler::sendLookNPCTrade,
        [&](const pp::GameclientMessageLookNPCTrade &message) {
            looked.push_back(message.object().type_id());
        });
    choose("context_look");
    // The braces make a vector with one element, the id, and not one of that length.
    EXPECT_EQ(looked, std::vector<quint32> { TradeCheese });

    // The menu is not opened again between the choices; its entries can still be triggered after
    // the first one.
    choose("npc_trade_sort_price");
    choose("npc_trade_ignore_capacity");
    EXPECT_EQ(m_pOptions->npcTradeOptions().sortFieldWhenBuying, dravo::config::npcTradeSortByPrice);
    EXPECT_EQ(m_pOptions->npcTradeOptions().sortFieldWhenSelling, dravo::config::npcTradeSortByAmount);
    EXPECT_TRUE(m_pOptions->npcTradeOptions().ignoreCapacityWhenBuying);
    EXPECT_FALSE(m_pOptions->npcTradeOptions().allowSellingEquippedItems);

    // Selling, without a good: no look, the amount order and the equipped objects.
    m_Controller.switchToSellItems();
    // A type id of 0 means that no good was clicked, so both the look entry and the separator
    // after it are left out.
    m_Controller.contextMenuForObject(0, 0);
    EXPECT_EQ(rows(),
        ids({ "npc_trade_sort_name", "npc_trade_sort_price", "npc_trade_sort_amount *", "-",
            "npc_trade_sell_equipped", "-", "npc_trade_show_name_filter *",
            "npc_trade_allow_large_trades_without_warning_context_menue" }));
    choose("npc_trade_sell_equipped");
    // The entry was checked, so choosing it switches the filter off.
    choose("npc_trade_show_name_filter");
    EXPECT_TRUE(m_pOptions->npcTradeOptions().allowSellingEquippedItems);
    EXPECT_FALSE(m_pOptions->npcTradeOptions().showNameFilter);
    // The controller follows the option at once, without a call to updateTradableGoods().
    EXPECT_FALSE(m_Controller.showNameFilter());
    // The price order chosen while buying has survived the choices made while selling.
    EXPECT_EQ(m_pOptions->npcTradeOptions().sortFieldWhenBuying, dravo::config::npcTradeSortByPrice);
}

} // namespace
