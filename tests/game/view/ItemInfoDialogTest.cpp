/*
 * Tests the tab that shows an item's details and its traders: how it paces requests, sorts and
 * words the traders, and chooses which answer to show. Selecting an item lists its traders from
 * the appearance data at once, shows a placeholder for the details and starts a timer for the
 * request. The request leaves through the cyclopedia handler, while its answer arrives at the game
 * handler. The fixture puts both into a mock session and gives the tab a clock that the tests move
 * by hand.
 */
#include "DialogTestAppearances.h"
#include "appearances/manager/TAppearancesManager.h"
#include "cyclopedia/handlers/TCyclopediaProtocolMessageHandler.h"
#include "game/protocol/TGameProtocolMessageHandler.h"
#include "game/view/inspection/TInspectObjectQMLData.h"
#include "game/view/iteminfo/TItemInfoDialogController.h"
#include "network/ManualClock.h"
#include "support/Eventually.h"
#include "support/TMockGameSession.h"

#include <QTranslator>

#include <gtest/gtest.h>

namespace {

using dravo::appearances::TNpcTradeData;
using dravo::game::TItemInfoDialogController;

constexpr std::uint16_t ItemInfoSword = 3264;
constexpr std::uint16_t ItemInfoCoin = 3031;

// A price of 0 means that the trader does not deal in that direction, so he is missing from the
// list in question. Unless a test sets a currency, the trader uses the common one.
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
    TItemInfoTestTranslator() { QCoreApplication::installTranslator(this); }
    // Removed again so that the application does not go on asking a translator that no longer
    // exists.
    ~TItemInfoTestTranslator() override { QCoreApplication::removeTranslator(this); }

    // No translation file is loaded, so the base class would call this translator empty.
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return QString::fromLatin1(sourceText) + QStringLiteral("|%1|%2|%3|%4");
    }
};

class ItemInfoDialogTest : public ::testing::Test {
protected:
    ItemInfoDialogTest()
    {
        ON_CALL(*m_pSession, getGameProtocolMessageHandler())
            .WillByDefault(::testing::Return(m_pGameHandler));
        ON_CALL(*m_pSession, getCyclopediaProtocolMessageHandler())
            .WillByDefault(::testing::Return(m_pCyclopediaHandler));
        QObject::connect(m_pCyclopediaHandler.get(),
            &dravo::cyclopedia::TCyclopediaProtocolMessageHandler::sendInspectObject,
            [this](const auto &message) { m_requestedTypes.push_back(message.object().type_id()); });
        dravo::appearances::TAppearanceType coin;
        coin.m_ID = ItemInfoCoin;
        // Given in small letters on purpose of the comparison further down: as a currency it has
        // to appear as "Silver Token".
        coin.m_Name = QStringLiteral("silver token");
        m_pAppearances->insertAppearanceType(0, ItemInfoCoin, coin);
        m_tab.setGameSession(m_pSession);
        m_tab.showDialogTab();
    }

    // Enters the sword into the appearance data with these traders. Tests that only need its id do
    // without this call, as a type can be selected while it is unknown.
    void sellSword(std::vector<TNpcTradeData> traders)
    {
        dravo::appearances::TAppearanceType sword;
        sword.m_ID = ItemInfoSword;
        sword.m_pNpcTradeData = std::make_shared<std::vector<TNpcTradeData>>(std::move(traders));
        m_pAppearances->insertAppearanceType(0, ItemInfoSword, sword);
    }

    QString shownInformation() const
    {
        const auto *pData = qobject_cast<dravo::game::TInspectObjectQMLData *>(m_tab.inspectData());
        // With no data the cast yields null, and the text returned cannot be mistaken for an
        // object's information.
        return pData ? pData->objectInformation() : QStringLiteral("<none>");
    }

    TItemInfoTestTranslator m_translator;
    TDialogTestAppearances m_objects;
    // Shared with the tab: moving it changes the intervals the tab works out, while the timers
    // themselves run in real time.
    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    std::shared_ptr<dravo::appearances::TAppearancesManager> m_pAppearances =
        std::make_shared<dravo::appearances::TAppearancesManager>(nullptr);
    std::shared_ptr<dravo::game::TGameProtocolMessageHandler> m_pGameHandler =
        std::make_shared<dravo::game::TGameProtocolMessageHandler>(nullptr, nullptr, nullptr, nullptr);
    std::shared_ptr<dravo::cyclopedia::TCyclopediaProtocolMessageHandler> m_pCyclopediaHandler =
        std::make_shared<dravo::cyclopedia::TCyclopediaProtocolMessageHandler>(nullptr, nullptr, nullptr,
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr);
    std::shared_ptr<::testing::NiceMock<dravo::test::TMockGameSession>> m_pSession =
        std::make_shared<::testing::NiceMock<dravo::test::TMockGameSession>>();
    TItemInfoDialogController m_tab { m_pAppearances, m_pClock };
    std::vector<std::uint32_t> m_requestedTypes;
};

TEST_F(ItemInfoDialogTest, AQuickRunOfSelectionsSendsOnePacedRequestForTheLast)
{
    QSignalSpy sent(
        m_pCyclopediaHandler.get(), &dravo::cyclopedia::TCyclopediaProtocolMessageHandler::sendInspectObject);
    // Five selections within 200 ms, the first 50 ms after the tab was made.
    for (int selection = 0; selection < 5; ++selection) {
        m_pClock->now += 50;
        m_tab.requestItemSelect(100 + selection);
    }
    // The clock stands at 250 ms since the tab was made, and 500 - 250 leaves 250. Each selection
    // replaced the one waiting before it, so only the last, 104, will be asked for.
    EXPECT_EQ(m_tab.pendingRequestInterval(), 250) << "500 ms after the last request";
    // Waits in real time with the event loop running, as the timer could not fire otherwise. The
    // manual clock stays at 250 meanwhile, and that becomes the time of the request.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_requestedTypes.empty(); }));
    EXPECT_EQ(m_requestedTypes, (std::vector<std::uint32_t> { 104 }));
    EXPECT_EQ(m_tab.pendingRequestInterval(), -1) << "nothing else waits";

    m_pClock->now += 150;
    m_tab.requestItemSelect(105);
    // 150 ms have passed since the request, so 500 - 150 = 350 remain.
    EXPECT_EQ(m_tab.pendingRequestInterval(), 350) << "still 500 ms from the request";
    m_pClock->now += 1000;
    m_tab.requestItemSelect(106);
    // 1150 ms have passed since the request, so its pause is long over and the lower limit of 100
    // applies.
    EXPECT_EQ(m_tab.pendingRequestInterval(), 100) << "never sooner than 100 ms after a selection";

    // The id is cut to 16 bits; 0 selects nothing, and its timer sends nothing.
    m_tab.requestItemSelect(65536 + 42);
    // 65578 is 65536 + 42, so the lower 16 bits give 42.
    EXPECT_EQ(m_tab.selectedObjectType(), 42);
    m_tab.requestItemSelect(0);
    EXPECT_FALSE(m_tab.hasItemSelected());
    // The timer is started for an empty selection as well; what it must not do is send when it
    // fires.
    EXPECT_EQ(m_tab.pendingRequestInterval(), 100);
    EXPECT_EVENTUALLY(m_tab.pendingRequestInterval() == -1);
    // Still only the first request: 105, 106 and 42 were each replaced before their timers fired.
    EXPECT_EQ(m_requestedTypes.size(), 1u);
}

TEST_F(ItemInfoDialogTest, TradersAreListedByPriceThenPlaceThenName)
{
    TNpcTradeData tokenTrader = trader("Quartermaster", { "Fort" }, 30, 0);
    // A currency may be given as a type id, shown by that type's name, or as a text of its own,
    // shown as it is even when it contains "%2".
    tokenTrader.m_Currency = dravo::appearances::TNpcTradeCurrency(ItemInfoCoin);
    TNpcTradeData questTrader = trader("Hermit", {}, 0, 20);
    questTrader.m_Currency = dravo::appearances::TNpcTradeCurrency(QStringLiteral("%2 marks"));
    // Bertram, Alma and Cora share the buy price of 1000. Bertram leads because his places begin
    // with Bridge, before Greenhollow; Alma and Cora share a place, so their names decide.
    sellSword({ trader("Alma", { "Greenhollow" }, 1234567, 1000),
        trader("Bertram", { "Bridge", "Greenhollow" }, 0, 1000), trader("Cora", { "Greenhollow" }, 0, 1000),
        trader("Dirk", { "Alder" }, 100, 50), tokenTrader, questTrader });
    m_tab.requestItemSelect(ItemInfoSword);

    const auto line = [](const QString &price, const QString &currency, const QString &name,
                          const QString &place) {
        // All four arguments are filled in one pass, so the placeholders inside the currency and
        // place texts stay as they are; one at a time, later arguments would land in them.
        return QStringLiteral("iteminfo_npcdata|%1|%2|%3|%4").arg(price, currency, name, place);
    };
    const QString common = QStringLiteral("iteminfo_npcdata_common_currency|%1|%2|%3|%4");
    const QString several = QStringLiteral("iteminfo_npc_multiple_locations|%1|%2|%3|%4");
    // The best price for the player comes first: highest where the trader buys, lowest where he
    // sells. Hermit has no place at all and gets the same text as a trader with several.
    EXPECT_EQ(m_tab.npcBuyData(),
        (QStringList { line("1,000", common, "Bertram", several),
            line("1,000", common, "Alma", "Greenhollow"), line("1,000", common, "Cora", "Greenhollow"),
            line("50", common, "Dirk", "Alder"),
            line("20", "iteminfo_npcdata_other_currency|%2 marks|%2|%3|%4", "Hermit", several) }));
    // Prices are sorted as numbers: as text, "100" would stand before "30". Bertram, Cora and
    // Hermit have no sale price and are left out.
    EXPECT_EQ(m_tab.npcSellData(),
        (QStringList {
            line("30", "iteminfo_npcdata_other_currency|Silver Token|%2|%3|%4", "Quartermaster", "Fort"),
            line("100", common, "Dirk", "Alder"), line("1,234,567", common, "Alma", "Greenhollow") }));

    // An id without appearance data still counts as a selection; it just empties the lists of the
    // traders before it.
    m_tab.requestItemSelect(4711);
    EXPECT_TRUE(m_tab.npcBuyData().isEmpty()) << "an unknown type has no traders";
    EXPECT_TRUE(m_tab.hasItemSelected());
}

TEST_F(ItemInfoDialogTest, OnlyTheItemTabsAnswerForTheSelectedItemReplacesThePlaceholder)
{
    m_tab.requestItemSelect(ItemInfoSword);
    // Kept for comparison: as long as the shown text equals it, no answer was accepted.
    const QString placeholder = shownInformation();
    EXPECT_TRUE(placeholder.contains("iteminfo_loading_second_column")) << placeholder.toStdString();

    // The answer is matched to the selection by the type of its object, not by its name, so each
    // answer here may be called "sword".
    const auto answer = [this](std::uint16_t type, const QString &value) {
        return std::vector<dravo::gamewindow::TInspectObjectData> { dravo::gamewindow::TInspectObjectData(
            QStringLiteral("sword"), 99, { { QStringLiteral("Attack"), value } }, m_objects.object(type),
            QString(), {}) };
    };
    emit m_pGameHandler->inspectObjectDataReceived(
        answer(ItemInfoSword, "dialog"), dravo::game::InspectionDialogWindow);
    EXPECT_EQ(shownInformation(), placeholder) << "the inspection dialog's answer";
    emit m_pGameHandler->inspectObjectDataReceived(
        answer(ItemInfoCoin, "coin"), dravo::game::ItemInformationWindow);
    EXPECT_EQ(shownInformation(), placeholder) << "an answer for an earlier selection";
    emit m_pGameHandler->inspectObjectDataReceived(
        answer(ItemInfoSword, "<i>14</i>"), dravo::game::ItemInformationWindow);
    EXPECT_TRUE(shownInformation().contains("&lt;i&gt;14&lt;/i&gt;"));
    // An empty answer has no object whose type could be compared, yet it is accepted and removes
    // the data shown so far.
    emit m_pGameHandler->inspectObjectDataReceived({}, dravo::game::ItemInformationWindow);
    EXPECT_EQ(m_tab.inspectData(), nullptr) << "an empty answer leaves nothing";
}

} // namespace
