/*
 * Drives the cyclopedia's item tab through requestItemSelect and checks what follows from the
 * selection. One fixture uses a mocked session and a clock moved by hand to check the paced
 * inspect requests, their answers, the trader lists and the saved context. The other builds on the
 * analytics rig and checks tracking, quick loot lists, loot values, premium time and party price
 * reports against the rig's storages. Wishes that the tab does not carry out itself show up as
 * recorded actions or as messages sent by a protocol handler. The last test loads the tab's view
 * and reads its items by name.
 */
#include "AnalyticsWidgetRig.h"
#include "DialogTestAppearances.h"
#include "appearances/manager/TAppearancesManager.h"
#include "config/clientoptions/TClientOptions.h"
#include "container/view/ContainerViewQmlTypeRegistration.h"
#include "creatures/creature/TCreature.h"
#include "cyclopedia/analytics/TPartyHuntStorage.h"
#include "cyclopedia/handlers/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/view/dialog/TCyclopediaDialogController.h"
#include "cyclopedia/view/iteminfo/TItemInfoDialogController.h"
#include "game/protocol/TGameProtocolMessageHandler.h"
#include "game/view/inspection/TInspectObjectQMLData.h"
#include "input/gameactions/ContainerGameActions.h"
#include "input/gameactions/CyclopediaGameActions.h"
#include "input/gameactions/FeatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "network/ManualClock.h"
#include "proto/ClientCyclopediaMessages.pb.h"
#include "proto/ClientSessionMessages.pb.h"
#include "quickloot/lootlists/TQuickLootBlackWhitelistStorage.h"
#include "support/Eventually.h"
#include "support/TMockGameSession.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

using dravo::appearances::TNpcTradeData;
using dravo::cyclopedia::TItemInfoDialogController;

constexpr std::uint16_t ItemInfoSword = 3264;
constexpr std::uint16_t ItemInfoCoin = 3031;

// The sale price puts a trader into npcSellData and the buy price into npcBuyData; a price of 0
// keeps him out of that list. The currency stays at its default unless the test sets another.
TNpcTradeData trader(const char *name, QStringList places, std::uint32_t sale, std::uint32_t buy)
{
    TNpcTradeData data;
    data.m_NpcName = QString::fromLatin1(name);
    data.m_Locations = std::move(places);
    data.m_SalePrice = sale;
    data.m_BuyPrice = buy;
    return data;
}

// Every text is its id followed by four placeholders, as many as a trader's line fills.
class TItemInfoTestTranslator : public QTranslator {
public:
    // Installing in the constructor and removing in the destructor ties the fake texts to the
    // lifetime of the fixture that holds this object.
    TItemInfoTestTranslator() { QCoreApplication::installTranslator(this); }
    ~TItemInfoTestTranslator() override { QCoreApplication::removeTranslator(this); }

    // Qt takes a translator without loaded messages for an empty one, so this override tells it
    // that there are texts to use.
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        // The id "iteminfo_npcdata" becomes "iteminfo_npcdata|%1|%2|%3|%4", so after the values
        // are filled in a test sees both which text was chosen and which value went to which
        // place.
        return QString::fromLatin1(sourceText) + QStringLiteral("|%1|%2|%3|%4");
    }
};

// Runs the tab against a mocked session whose two protocol handlers are real objects. Tests play
// the server by emitting the game handler's signal, and read what the tab asked for from
// m_requestedTypes.
class ItemInfoDialogTest : public ::testing::Test {
protected:
    ItemInfoDialogTest()
    {
        // The handlers have to be in place before connectToGameSession below, since the tab gets
        // them from the session.
        ON_CALL(*m_pSession, getGameProtocolMessageHandler())
            .WillByDefault(::testing::Return(m_pGameHandler));
        ON_CALL(*m_pSession, getCyclopediaProtocolMessageHandler())
            .WillByDefault(::testing::Return(m_pCyclopediaHandler));
        // Records the type of each inspect request in the order sent, which lets the tests count
        // the requests as well as name them.
        QObject::connect(m_pCyclopediaHandler.get(),
            &dravo::cyclopedia::TCyclopediaProtocolMessageHandler::sendInspectObject,
            [this](const auto &message) { m_requestedTypes.push_back(message.object().type_id()); });
        // The coin needs a name because it serves as a trader's currency; the name given in lower
        // case is expected as "Silver Token" in the trader's line.
        dravo::appearances::TAppearanceType coin;
        coin.m_ID = ItemInfoCoin;
        coin.m_Name = QStringLiteral("silver token");
        m_pAppearances->insertAppearanceType(0, ItemInfoCoin, coin);
        m_tab.connectToGameSession(m_pSession);
        m_tab.showDialogTab();
    }

    // Gives the sword its traders. Tests call it before they select the sword, so that the type is
    // known when the lists are read.
    void sellSword(std::vector<TNpcTradeData> traders)
    {
        dravo::appearances::TAppearanceType sword;
        sword.m_ID = ItemInfoSword;
        sword.m_pNpcTradeData = std::make_shared<std::vector<TNpcTradeData>>(std::move(traders));
        m_pAppearances->insertAppearanceType(0, ItemInfoSword, sword);
    }

    // Falls back to a marker text when there is no inspect data or it has another type, so a
    // comparison fails readably and no null pointer is followed.
    QString shownInformation() const
    {
        const auto *pData = qobject_cast<dravo::game::TInspectObjectQMLData *>(m_tab.inspectData());
        return pData ? pData->objectInformation() : QStringLiteral("<none>");
    }

    // Declared first, so the fake texts are installed before the tab is built and removed only
    // after it is gone.
    TItemInfoTestTranslator m_translator;
    TDialogTestAppearances m_objects;
    // Shared with the tab; time passes for its pacing only when a test adds milliseconds to now.
    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    std::shared_ptr<dravo::appearances::TAppearancesManager> m_pAppearances =
        std::make_shared<dravo::appearances::TAppearancesManager>(nullptr);
    // Built without collaborators, because the tests use only the signals of the two handlers.
    std::shared_ptr<dravo::game::TGameProtocolMessageHandler> m_pGameHandler =
        std::make_shared<dravo::game::TGameProtocolMessageHandler>(nullptr, nullptr, nullptr, nullptr);
    std::shared_ptr<dravo::cyclopedia::TCyclopediaProtocolMessageHandler> m_pCyclopediaHandler =
        std::make_shared<dravo::cyclopedia::TCyclopediaProtocolMessageHandler>(nullptr, nullptr, nullptr,
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr);
    // A NiceMock lets the tab call session methods that have no expectation without a warning for
    // each.
    std::shared_ptr<::testing::NiceMock<dravo::test::TMockGameSession>> m_pSession =
        std::make_shared<::testing::NiceMock<dravo::test::TMockGameSession>>();
    // Takes the appearances and the clock, so it has to stay below both: members are initialised
    // in the order of their declaration.
    TItemInfoDialogController m_tab { m_pAppearances, nullptr, m_pClock };
    std::vector<std::uint32_t> m_requestedTypes;
};

TEST_F(ItemInfoDialogTest, AQuickRunOfSelectionsSendsOnePacedRequestForTheLast)
{
    QSignalSpy sent(
        m_pCyclopediaHandler.get(), &dravo::cyclopedia::TCyclopediaProtocolMessageHandler::sendInspectObject);
    // Five selections within 200 ms, the first 50 ms after the tab was made.
    for (int selection = 0; selection < 5; ++selection) {
        // After five steps the clock stands at 250. The time the tab was made counts like a last
        // request, so 500 - 250 leaves 250 ms to wait.
        m_pClock->now += 50;
        m_tab.requestItemSelect(100 + selection);
    }
    EXPECT_EQ(m_tab.pendingRequestInterval(), 250) << "500 ms after the last request";
    // The timer runs in real time while the manual clock stands still, so the request counts as
    // sent at 250 on that clock.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_requestedTypes.empty(); }));
    EXPECT_EQ(m_requestedTypes, (std::vector<std::uint32_t> { 104 }));
    EXPECT_EQ(m_tab.pendingRequestInterval(), -1) << "nothing else waits";

    // 150 ms have passed since the request, and 500 - 150 gives 350. A selection sets the waiting
    // time anew from the last request, not from the selection before it.
    m_pClock->now += 150;
    m_tab.requestItemSelect(105);
    EXPECT_EQ(m_tab.pendingRequestInterval(), 350) << "still 500 ms from the request";
    // Now 1150 ms have passed, more than the whole distance of 500, so only the shortest delay of
    // 100 ms remains.
    m_pClock->now += 1000;
    m_tab.requestItemSelect(106);
    EXPECT_EQ(m_tab.pendingRequestInterval(), 100) << "never sooner than 100 ms after a selection";

    // The id is cut to 16 bits; 0 selects nothing, and its timer sends nothing.
    m_tab.requestItemSelect(65536 + 42);
    EXPECT_EQ(m_tab.selectedObjectType(), 42);
    m_tab.requestItemSelect(0);
    EXPECT_FALSE(m_tab.hasItemSelected());
    EXPECT_EQ(m_tab.pendingRequestInterval(), 100);
    // Waits until the timer of the empty selection has fired. The count below stays at one, so
    // 105, 106 and 42 were each replaced before their turn and not sent.
    EXPECT_EVENTUALLY(m_tab.pendingRequestInterval() == -1);
    EXPECT_EQ(m_requestedTypes.size(), 1u);
}

// Qt's default timers may fire a twentieth of their interval early; each
// request keeps the whole distance to the one before.
TEST_F(ItemInfoDialogTest, RequestsAreNeverSentSoonerThanTheirPace)
{
    m_tab.requestItemSelect(100);
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_requestedTypes.size() == 1; }));
    for (int round = 1; round <= 4; ++round) {
        // Measures real time, since the manual clock does not move in this test. It starts before
        // the selection, so the whole wait is inside the measurement.
        QElapsedTimer paced;
        paced.start();
        m_tab.requestItemSelect(100 + round);
        ASSERT_EQ(m_tab.pendingRequestInterval(), 500) << "the clock stands at the last request";
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return m_requestedTypes.size() == static_cast<std::size_t>(round + 1); }));
        // A default timer that fires a twentieth early would end a wait of 500 ms at 475 and fail
        // this check.
        EXPECT_GE(paced.elapsed(), 500) << round;
    }
}

TEST_F(ItemInfoDialogTest, TradersAreListedByPriceThenPlaceThenName)
{
    // Sells for an item instead of the common coin and buys nothing, so he may appear only in the
    // sale list.
    TNpcTradeData tokenTrader = trader("Quartermaster", { "Fort" }, 30, 0);
    tokenTrader.m_Currency = dravo::appearances::TNpcTradeCurrency(ItemInfoCoin);
    // The currency text holds a placeholder of its own, which must come through unfilled. A trader
    // line built by filling one argument after another would put the next value into "%2 marks".
    // He also has no place at all.
    TNpcTradeData questTrader = trader("Hermit", {}, 0, 20);
    questTrader.m_Currency = dravo::appearances::TNpcTradeCurrency(QStringLiteral("%2 marks"));
    sellSword({ trader("Alma", { "Greenhollow" }, 1234567, 1000),
        trader("Bertram", { "Bridge", "Greenhollow" }, 0, 1000), trader("Cora", { "Greenhollow" }, 0, 1000),
        trader("Dirk", { "Alder" }, 100, 50), tokenTrader, questTrader });
    m_tab.requestItemSelect(ItemInfoSword);

    const auto line = [](const QString &price, const QString &currency, const QString &name,
                          const QString &place) {
        // Passing all four values in one call fills them in a single pass, so placeholders inside
        // a value, as in the currency texts, are left as they are.
        return QStringLiteral("iteminfo_npcdata|%1|%2|%3|%4").arg(price, currency, name, place);
    };
    const QString common = QStringLiteral("iteminfo_npcdata_common_currency|%1|%2|%3|%4");
    const QString several = QStringLiteral("iteminfo_npc_multiple_locations|%1|%2|%3|%4");
    // Buyers run from the highest price down. Three pay 1,000: Bertram leads although his shown
    // text for several places would sort behind Greenhollow, and Alma precedes Cora by name.
    // Hermit, without a place, gets the same text as Bertram with two.
    EXPECT_EQ(m_tab.npcBuyData(),
        (QStringList { line("1,000", common, "Bertram", several),
            line("1,000", common, "Alma", "Greenhollow"), line("1,000", common, "Cora", "Greenhollow"),
            line("50", common, "Dirk", "Alder"),
            line("20", "iteminfo_npcdata_other_currency|%2 marks|%2|%3|%4", "Hermit", several) }));
    // Sellers run from the lowest price up. The bare numbers are compared whatever the currency,
    // so 30 tokens stand before 100 common coins.
    EXPECT_EQ(m_tab.npcSellData(),
        (QStringList {
            line("30", "iteminfo_npcdata_other_currency|Silver Token|%2|%3|%4", "Quartermaster", "Fort"),
            line("100", common, "Dirk", "Alder"), line("1,234,567", common, "Alma", "Greenhollow") }));

    // No appearance has this type; the lists turn empty, but the selection itself is kept.
    m_tab.requestItemSelect(4711);
    EXPECT_TRUE(m_tab.npcBuyData().isEmpty()) << "an unknown type has no traders";
    EXPECT_TRUE(m_tab.hasItemSelected());
}

TEST_F(ItemInfoDialogTest, OnlyTheItemTabsAnswerForTheSelectedItemReplacesThePlaceholder)
{
    m_tab.requestItemSelect(ItemInfoSword);
    // Kept for comparison: each answer the tab has to ignore must leave exactly this text.
    const QString placeholder = shownInformation();
    EXPECT_TRUE(placeholder.contains("iteminfo_loading_second_column")) << placeholder.toStdString();

    // Builds an answer with one object and one property. The type decides whether it fits the
    // selection, and the value shows which answer got through.
    const auto answer = [this](std::uint16_t type, const QString &value) {
        return std::vector<dravo::gamewindow::TInspectObjectData> { dravo::gamewindow::TInspectObjectData(
            QStringLiteral("sword"), 99, { { QStringLiteral("Attack"), value } }, m_objects.object(type),
            QString(), {}) };
    };
    // Type and selection match here, so only the window the answer is meant for can keep it out.
    emit m_pGameHandler->inspectObjectDataReceived(
        answer(ItemInfoSword, "dialog"), dravo::game::InspectionDialogWindow);
    EXPECT_EQ(shownInformation(), placeholder) << "the inspection dialog's answer";
    // Now the window is right and the type is not, as when the answer to an older request comes
    // late.
    emit m_pGameHandler->inspectObjectDataReceived(
        answer(ItemInfoCoin, "coin"), dravo::game::ItemInformationWindow);
    EXPECT_EQ(shownInformation(), placeholder) << "an answer for an earlier selection";
    emit m_pGameHandler->inspectObjectDataReceived(
        answer(ItemInfoSword, "<i>14</i>"), dravo::game::ItemInformationWindow);
    EXPECT_TRUE(shownInformation().contains("<i>14</i>")) << "the answer with its markup";
    // An empty answer has no object to compare with the selection, and it must still clear the
    // data shown before.
    emit m_pGameHandler->inspectObjectDataReceived({}, dravo::game::ItemInformationWindow);
    EXPECT_EQ(m_tab.inspectData(), nullptr) << "an empty answer leaves nothing";
}

TEST_F(ItemInfoDialogTest, TheContextHoldsTheSelectedItemAndBringsItBack)
{
    using dravo::cyclopedia::TItemInfoCyclopediaContext;
    m_tab.requestItemSelect(ItemInfoSword);
    const dravo::cyclopedia::TCyclopediaDialogContext captured = m_tab.captureContext();
    ASSERT_TRUE(std::holds_alternative<TItemInfoCyclopediaContext>(captured));
    EXPECT_EQ(std::get<TItemInfoCyclopediaContext>(captured).selectedObjectType, ItemInfoSword);

    // Restoring also asks the item list to select a row, and the spy counts that this happens
    // once.
    QSignalSpy rows(&m_tab, &TItemInfoDialogController::itemListSelectionRequest);
    // Clears the selection, so that the sword found after restoring can only come from the
    // captured context.
    m_tab.requestItemSelect(0);
    m_tab.restoreContext(captured);
    EXPECT_EQ(m_tab.selectedObjectType(), ItemInfoSword);
    ASSERT_EQ(rows.count(), 1);
    EXPECT_EQ(rows.at(0).at(0).toInt(), 0);

    // A context without an item is no request to clear: the sword from before stays selected.
    m_tab.restoreContext(TItemInfoCyclopediaContext {});
    EXPECT_EQ(m_tab.selectedObjectType(), ItemInfoSword) << "a context without item selects none";
    // The context of another tab is an error of the caller and throws, and the selection must
    // survive the exception.
    EXPECT_THROW(
        m_tab.restoreContext(dravo::cyclopedia::TMonsterInfoCyclopediaContext {}), std::invalid_argument);
    EXPECT_EQ(m_tab.selectedObjectType(), ItemInfoSword);
}

TEST_F(ItemInfoDialogTest, TheCyclopediaOpensTheTabAtTheTypeItIsAskedFor)
{
    using dravo::cyclopedia::TCyclopediaDialogController;
    sellSword({ trader("Alma", { "Greenhollow" }, 0, 1000) });
    TCyclopediaDialogController dialog { nullptr, nullptr, nullptr };
    // The dialog takes ownership of its tab, so this test makes a second one and leaves the
    // fixture's member alone.
    auto pTab = std::make_unique<TItemInfoDialogController>(m_pAppearances, nullptr, m_pClock);
    // Fetched before the move; the pointer stays good as long as the dialog keeps the tab.
    TItemInfoDialogController *pItemInfo = pTab.get();
    dialog.installTab(TCyclopediaDialogController::ItemInfo, std::move(pTab));

    dravo::input::TCyclopediaPage page;
    page.objectTypeID = ItemInfoSword;
    dialog.handleGameAction(std::make_shared<dravo::input::TGameActionOpenCyclopedia>(page));
    EXPECT_EQ(dialog.dialogTab(), TCyclopediaDialogController::ItemInfo);
    EXPECT_EQ(pItemInfo->selectedObjectType(), ItemInfoSword);
    EXPECT_EQ(pItemInfo->npcBuyData().size(), 1);

    // The bestiary's loot list switches to the tab with another type.
    ASSERT_TRUE(
        QMetaObject::invokeMethod(&dialog, "onSwitchToItemInfoDialogRequested", Q_ARG(int, ItemInfoCoin)));
    EXPECT_EQ(pItemInfo->selectedObjectType(), ItemInfoCoin);
    // The coin has no traders, so an empty list proves that the sword's line did not stay behind.
    EXPECT_TRUE(pItemInfo->npcBuyData().isEmpty());
}

// Joins the tab to the analytics rig, whose session brings working price, tracking and premium
// storages. Only the quick loot lists and the client options are added here.
class ItemInfoTrackingTest : public TAnalyticsWidgetRig {
protected:
    ItemInfoTrackingTest()
    {
        // Registered before the tab gets its session, so that the configuration already holds the
        // lists at that point.
        m_pConfiguration->registerPart(m_pLootLists);
        watchActions(m_tab);
        m_tab.connectToGameSession(m_pSession);
        m_tab.showDialogTab();
    }

    // Other items fill the tracking list up to this many entries; a list
    // filled while the character had premium time stays when it ends.
    void trackOthers(int count)
    {
        setPremium(true);
        // Clearing first lets a test call this repeatedly, and it also drops a sword tracked by an
        // earlier case.
        m_pItemTracking->clearTrackedItems();
        for (int index = 0; index < count; ++index)
            ASSERT_TRUE(m_pItemTracking->trackItem(static_cast<std::uint16_t>(5000 + index), false, false));
    }

    std::shared_ptr<dravo::quickloot::TQuickLootBlackWhitelistStorage> m_pLootLists =
        std::make_shared<dravo::quickloot::TQuickLootBlackWhitelistStorage>();
    // Has to stay above the tab, whose initialiser passes it on.
    std::shared_ptr<dravo::config::TClientOptions> m_pOptions =
        std::make_shared<dravo::config::TClientOptions>();
    TItemInfoDialogController m_tab { std::make_shared<dravo::appearances::TAppearancesManager>(nullptr),
        m_pOptions, std::make_shared<TManualClock>() };
};

// The player's creature, with the id the party data names its leader by.
class TItemInfoPartyCreature : public dravo::creatures::TCreature {
public:
    dravo::creatures::TCreatureID getID() const override { return Id; }
    static constexpr dravo::creatures::TCreatureID Id = 7001;
};

TEST_F(ItemInfoTrackingTest, TheItemIsTrackedWhileTheListHasRoomForTheCharactersLimit)
{
    struct Case {
        bool premium;
        int trackedOthers;
        bool roomLeft;
    };
    // The limit is 50 entries with premium time and 5 without, so the cases lie on both sides of
    // each. The last one has far more entries than the lower limit allows.
    const Case cases[] = { { true, 49, true }, { true, 50, false }, { false, 4, true }, { false, 5, false },
        { false, 50, false } };
    for (const Case &c : cases) {
        // The order matters: the helper ends with premium time on, and the case's own setting must
        // come after it.
        trackOthers(c.trackedOthers);
        setPremium(c.premium);
        m_tab.requestItemSelect(Sword);
        EXPECT_FALSE(m_tab.isTracked());
        EXPECT_EQ(m_tab.canTrackAdditionalItems(), c.roomLeft) << c.premium << " " << c.trackedOthers;
        QSignalSpy tracking(&m_tab, &TItemInfoDialogController::trackingChanged);
        m_tab.requestItemTracking(true);
        EXPECT_EQ(m_tab.isTracked(), c.roomLeft) << "the list keeps its limit";
        // False in every case: where there was room it was for one entry, and the sword took it,
        // as in 49 + 1 = 50 or 4 + 1 = 5.
        EXPECT_FALSE(m_tab.canTrackAdditionalItems());
        // The signal is expected for refused requests as well, not only when the list has changed.
        EXPECT_GE(tracking.count(), 1);
    }

    setPremium(true);
    trackOthers(0);
    m_tab.requestItemSelect(Sword);
    m_tab.requestItemTracking(true);
    EXPECT_TRUE(m_pItemTracking->isItemTracked(Sword));
    // Tracking belongs to the item and not to the tab, so another selection shows its own state
    // while the sword stays tracked.
    m_tab.requestItemSelect(Rope);
    EXPECT_FALSE(m_tab.isTracked()) << "another item";
    m_tab.requestItemSelect(Sword);
    m_tab.requestItemTracking(false);
    EXPECT_FALSE(m_pItemTracking->isItemTracked(Sword));

    // The sword was taken off just before, so the list is empty and any entry would come from this
    // request.
    m_tab.requestItemSelect(0);
    m_tab.requestItemTracking(true);
    EXPECT_TRUE(m_pItemTracking->getTrackedItems().empty()) << "nothing selected, nothing tracked";
    m_tab.connectToGameSession(nullptr);
    EXPECT_FALSE(m_tab.canTrackAdditionalItems()) << "no character without a session";
}

TEST_F(ItemInfoTrackingTest, TheQuickLootListTakesTheItemThroughItsHandlerWhileItHasRoom)
{
    using dravo::input::TGameActionToggleBlackWhitelistStatus;
    m_tab.requestItemSelect(Sword);
    EXPECT_EQ(m_tab.blackWhiteListType(), dravo::quickloot::Blacklist);
    EXPECT_FALSE(m_tab.isLootBlackWhitelisted());
    EXPECT_TRUE(m_tab.canBlackWhitelistAdditionalItems());

    // The tab does not touch the list here. It only sends an action for each wish, and the list
    // stays as it is because no handler runs in this test.
    m_tab.requestItemBlackWhitelisting(true);
    m_tab.requestItemBlackWhitelisting(false);
    ASSERT_EQ(m_Actions.size(), 2u);
    const auto *pAdd = dynamic_cast<const TGameActionToggleBlackWhitelistStatus *>(m_Actions[0].get());
    ASSERT_NE(pAdd, nullptr);
    EXPECT_EQ(pAdd->getActionType(), dravo::input::EGameActionType::AddToLootBlackWhitelist);
    EXPECT_EQ(pAdd->getObjectTypeID(), Sword);
    EXPECT_EQ(m_Actions[1]->getActionType(), dravo::input::EGameActionType::RemoveFromLootBlackWhitelist);

    // The list the handler changed shows at once, in the mode it has.
    QSignalSpy changed(&m_tab, &TItemInfoDialogController::lootBlackWhitelistChanged);
    // The test changes the storage itself, in place of the handler, and the tab has to notice.
    m_pLootLists->setListType(dravo::quickloot::Whitelist);
    m_pLootLists->addObjectType(Sword);
    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(m_tab.blackWhiteListType(), dravo::quickloot::Whitelist);
    EXPECT_TRUE(m_tab.isLootBlackWhitelisted());
    // Runs until the list has its full size instead of counting types, because the sword already
    // fills one place.
    for (std::uint16_t type = 1; m_pLootLists->currentList().size() <
         dravo::quickloot::TQuickLootBlackWhitelistStorage::MaximumListSize;
         ++type)
        m_pLootLists->addObjectType(type);
    EXPECT_FALSE(m_tab.canBlackWhitelistAdditionalItems()) << "500 object types fill a list";

    m_tab.requestItemSelect(0);
    m_tab.requestItemBlackWhitelisting(true);
    EXPECT_EQ(m_Actions.size(), 2u) << "nothing selected, nothing asked";
}

TEST_F(ItemInfoTrackingTest, TheLootValueFollowsTheChosenSourceAndThePlayersOwnPrice)
{
    EXPECT_EQ(m_tab.marketValueString(), "0") << "no item";
    m_tab.requestItemSelect(Sword);
    EXPECT_EQ(m_tab.marketValueString(), "1,000");
    EXPECT_EQ(m_tab.primaryLootValueSource(), 0);
    EXPECT_EQ(m_tab.userDefinedValueString(), "0");

    QSignalSpy values(&m_tab, &TItemInfoDialogController::lootValueChanged);
    // The value shown stays 1,000 with either source, so the source is checked both in the tab and
    // in the price storage.
    m_tab.requestPrimaryLootValueSelect(1);
    EXPECT_EQ(m_tab.primaryLootValueSource(), 1);
    EXPECT_EQ(m_pPrices->getPrimaryLootValueSource(Sword), 1);
    EXPECT_EQ(m_tab.lootValueString(), "1,000") << "the market's price";
    // Once by the tab, once more by the configuration it changed.
    EXPECT_GE(values.count(), 1);

    // Text with a letter, a negative number and a number beyond 32 bits are each refused whole;
    // "12a" must not be read as 12.
    for (const char *refused : { "12a", "-5", "99999999999" }) {
        m_tab.requestCustomSaleValue(QString::fromLatin1(refused));
        EXPECT_EQ(m_tab.userDefinedValueString(), "0") << refused;
    }
    m_tab.requestCustomSaleValue(QStringLiteral("2500"));
    // The own value comes back without a thousands separator, unlike "1,000" for the market value.
    EXPECT_EQ(m_tab.userDefinedValueString(), "2500");
    EXPECT_EQ(m_pPrices->getCustomSalePrice(Sword), 2500u);
    // Empty text differs from the refused ones: it is accepted and sets the value back to 0.
    m_tab.requestCustomSaleValue(QString());
    EXPECT_EQ(m_tab.userDefinedValueString(), "0") << "an empty field clears it";

    // The chosen source is kept for each type, so going to the rope and back must find both as
    // they were.
    m_tab.requestItemSelect(Rope);
    EXPECT_EQ(m_tab.primaryLootValueSource(), 0) << "the rope's own source";
    m_tab.requestItemSelect(Sword);
    EXPECT_EQ(m_tab.primaryLootValueSource(), 1);
}

TEST_F(ItemInfoTrackingTest, ThePremiumStoreAndTheOwnValueFollowThePremiumTime)
{
    EXPECT_FALSE(m_tab.isPremium()) << "no premium time known";
    QSignalSpy premium(&m_tab, &TItemInfoDialogController::premiumTimeChanged);
    m_tab.connectToPremiumTimeStorage(m_pPremium);
    EXPECT_TRUE(m_tab.isPremium());
    // Connecting the storage may already have signalled, so the change that follows is measured
    // against this count.
    const int announced = premium.count();
    setPremium(false);
    EXPECT_FALSE(m_tab.isPremium());
    EXPECT_GT(premium.count(), announced);

    m_tab.requestOpenStoreWithPremiumTime();
    ASSERT_EQ(m_Actions.size(), 1u);
    const auto *pOpen = dynamic_cast<const dravo::input::TGameActionOpenStore *>(m_Actions[0].get());
    ASSERT_NE(pOpen, nullptr);
    EXPECT_EQ(pOpen->getActionType(), dravo::input::EGameActionType::OpenStore);
    // The store must open at a category given by its type, so the text and the filter are expected
    // to be empty.
    EXPECT_TRUE(pOpen->getValue().opensAt(dravo::store::EStoreOpenAction::CategoryType))
        << "the premium-time offers";
    EXPECT_EQ(pOpen->getValue().categoryType, dravo::store::PremiumCategoryType);
    EXPECT_TRUE(pOpen->getValue().categoryOrSearchText.isEmpty());
    EXPECT_TRUE(pOpen->getValue().filterName.isEmpty());
}

TEST_F(ItemInfoTrackingTest, TheLootValueIsFramedByItsLevelWhileTheClientColoursLoot)
{
    struct Case {
        int style;
        std::uint16_t type;
        int source;
        const char *url;
    };
    // The sword's market price of 1,000 is the second value level, the
    // rope's 100 the first; a type without any price has none.
    const Case cases[] = { { 0, Sword, 1, "" }, { 1, Sword, 1, "image://containerslot-glowingborders/1" },
        { 2, Rope, 1, "image://containerslot-glowingborders/0" }, { 1, 4711, 1, "" }, { 1, 0, 1, "" } };
    for (const Case &c : cases) {
        m_pOptions->setColorizeLootStyle(c.style);
        m_tab.requestItemSelect(c.type);
        // The source is kept for each type, so it is set anew after every selection.
        m_tab.requestPrimaryLootValueSelect(c.source);
        EXPECT_EQ(m_tab.lootValueBackgroundUrlSource(), QString::fromLatin1(c.url))
            << c.style << " " << c.type << " " << c.source;
    }
    m_tab.connectToGameSession(nullptr);
    EXPECT_TRUE(m_tab.lootValueBackgroundUrlSource().isEmpty()) << "no character without a session";
}

TEST_F(ItemInfoTrackingTest, APartyLeaderPricingThePartysLootReportsTheNewPrice)
{
    auto pPlayer = std::make_shared<TItemInfoPartyCreature>();
    auto pParty = std::make_shared<dravo::cyclopedia::TPartyHuntStorage>();
    // The handler gets the same price storage that the tab changes, so its reports can carry the
    // new price.
    auto pHandler = std::make_shared<dravo::cyclopedia::TCyclopediaProtocolMessageHandler>(nullptr, nullptr,
        nullptr, m_pPrices, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        nullptr, nullptr, nullptr);
    // The tab was connected in the fixture's constructor, before these defaults were set, so the
    // test relies on it asking the session again later. The session returns only a weak pointer,
    // and pPlayer keeps the creature alive.
    ON_CALL(*m_pSession, getPlayerCreature())
        .WillByDefault(testing::Return(std::weak_ptr<dravo::creatures::TCreature>(pPlayer)));
    ON_CALL(*m_pSession, getPartyHuntStorage()).WillByDefault(testing::Return(pParty));
    ON_CALL(*m_pSession, getCyclopediaProtocolMessageHandler()).WillByDefault(testing::Return(pHandler));
    // Holds type and price for each entry; a message can carry several prices, and they are all
    // taken.
    std::vector<std::pair<std::uint32_t, std::uint64_t>> reported;
    QObject::connect(pHandler.get(),
        &dravo::cyclopedia::TCyclopediaProtocolMessageHandler::sendPartyHuntAnalyser,
        [&](const auto &message) {
            for (const auto &price : message.prices())
                reported.emplace_back(price.type_id(), price.price());
        });

    struct Case {
        std::uint8_t partyFlag;
        std::uint32_t leader;
        bool leaderPrices;
        bool reports;
    };
    // Party flags 3 to 10 are members; 4 leads.
    const Case cases[] = { { 4, TItemInfoPartyCreature::Id, true, true },
        { 3, TItemInfoPartyCreature::Id, true, true }, { 0, TItemInfoPartyCreature::Id, true, false },
        { 4, 99, true, false }, { 4, TItemInfoPartyCreature::Id, false, false } };
    int source = 0;
    for (const Case &c : cases) {
        pPlayer->setPartyFlag(c.partyFlag);
        pParty->setPartyLeaderID(c.leader);
        pParty->setLootType(c.leaderPrices);
        reported.clear();
        m_tab.requestItemSelect(Sword);
        // Flips between 0 and 1, so each round really changes both settings: the own value goes
        // 101, 100, 101 and so on. A repeated value would report nothing and spoil the count of
        // two.
        source = 1 - source;
        m_tab.requestPrimaryLootValueSelect(source);
        m_tab.requestCustomSaleValue(QString::number(100 + source));
        // One report for the new source and one for the new own value.
        EXPECT_EQ(reported.size(), c.reports ? 2u : 0u) << int(c.partyFlag) << " " << c.leader;
        if (c.reports) {
            EXPECT_EQ(reported.front().first, Sword);
            EXPECT_EQ(reported.back().second, m_pPrices->getLootValue(Sword)) << "the price as it is now";
        }
    }

    // An unchanged value is no news.
    pPlayer->setPartyFlag(4);
    pParty->setPartyLeaderID(TItemInfoPartyCreature::Id);
    pParty->setLootType(true);
    reported.clear();
    // After five rounds the source is 1 and the own value 101, and the same two requests come
    // again. All conditions for a report hold, so only the unchanged values can keep it back.
    m_tab.requestPrimaryLootValueSelect(source);
    m_tab.requestCustomSaleValue(QString::number(100 + source));
    EXPECT_TRUE(reported.empty());
}

TEST_F(ItemInfoTrackingTest, TheViewTakesTheOwnValueOnlyWithPremiumTimeAndOffersTheStoreWithout)
{
    // The types have to be registered before the component is created, or the QML engine could not
    // resolve them.
    dravo::container::registerContainerViewQmlTypes();
    QQmlComponent component(m_Window.engine(), QUrl(QStringLiteral("qrc:/qml/ItemInfoDialog.qml")));
    // The pointer owns the view. The parent item set below only places it in the window and does
    // not take over its lifetime.
    std::unique_ptr<QQuickItem> pView(qobject_cast<QQuickItem *>(component.create()));
    ASSERT_NE(pView, nullptr) << component.errorString().toStdString();
    pView->setParentItem(m_Window.rootItem());
    pView->setSize(QSizeF(700, 420));
    // Passed as a plain QObject, whose properties and signals the view finds at run time. The tab
    // is a fixture member and outlives the view.
    pView->setProperty("controller", QVariant::fromValue<QObject *>(&m_tab));
    m_tab.connectToPremiumTimeStorage(m_pPremium);
    m_pOptions->setColorizeLootStyle(1);
    m_tab.requestItemSelect(Sword);
    m_tab.requestPrimaryLootValueSelect(1);
    // Finds an item by its object name. The text "missing" stands in for an item that does not
    // exist, so a renamed item fails the comparison and is not dereferenced.
    const auto shown = [&](const char *name, const char *property) {
        const QObject *pItem = pView->findChild<QObject *>(QLatin1String(name));
        return pItem ? pItem->property(property) : QVariant(QStringLiteral("missing"));
    };

    EXPECT_EQ(shown("itemInfoCustomValue", "enabled"), true);
    EXPECT_EQ(shown("itemInfoPremiumStoreButton", "visible"), false);
    // The sword's market price of 1,000 lies in value level 1, and the colour style set above
    // switches the frame on.
    EXPECT_EQ(shown("itemInfoLootValueFrame", "source").toUrl().toString(),
        "image://containerslot-glowingborders/1");
    m_tab.requestCustomSaleValue(QStringLiteral("2500"));
    EXPECT_EQ(shown("itemInfoCustomValue", "text"), "2500");

    // No selection or reload follows, so the view has to change through the tab's signals alone.
    setPremium(false);
    EXPECT_EQ(shown("itemInfoCustomValue", "enabled"), false);
    EXPECT_EQ(shown("itemInfoPremiumStoreButton", "visible"), true);
    auto *pStore = pView->findChild<QQuickItem *>(QStringLiteral("itemInfoPremiumStoreButton"));
    ASSERT_NE(pStore, nullptr);
    // Emits the button's signal directly, so the check does not depend on where the button lies or
    // on mouse events.
    QMetaObject::invokeMethod(pStore, "clicked");
    ASSERT_EQ(m_Actions.size(), 1u);
    EXPECT_EQ(m_Actions.front()->getActionType(), dravo::input::EGameActionType::OpenStore);

    // The box follows what the tracking list announces.
    m_pItemTracking->trackItem(Sword, false, true);
    EXPECT_EQ(shown("itemInfoTrackingBox", "checked"), true);
}

} // namespace
