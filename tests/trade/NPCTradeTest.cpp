/*
 * Drives the message handler for trades with an NPC and the storage behind it, from a server
 * message or a player's request down to stored state, emitted signals and written bytes. The
 * fixture builds the chain of appearance types, factory, inventory, options, storage and handler,
 * and ties the handler's request signals to the queue of the rig. An offer message fills the
 * storage, whose trade direction then decides which wares it lists. Goods and equipped objects
 * enter separately and meet in the sellable amount. Several tests share one offer and one set of
 * ids, so a change there reaches beyond a single test.
 */
#include "ProtocolRig.h"
#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "appearances/instances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/instances/TLiquidObjectAppearanceInstance.h"
#include "appearances/manager/TAppearancesManager.h"
#include "appearances/spriteresolver/TAppearanceTypeSpritesheetMapping.h"
#include "appearances/tracker/TAppearanceInstanceTracker.h"
#include "appearances/types/AppearanceConversion.h"
#include "appearances/types/EAppearanceCategory.h"
#include "appearances/types/TAppearanceType.h"
#include "appearances/types/TSpecialMeaningAppearanceIds.h"
#include "config/sidebar/TSidebarOptions.h"
#include "container/storage/TInventoryContainer.h"
#include "game/player/TPlayerData.h"
#include "mapcoordinates/TWorldMapCoordinate.h"
#include "shared/valuetypes/EResourceType.h"
#include "support/Eventually.h"
#include "trade/NPCTradeWares.h"
#include "trade/handlers/TNPCTradeProtocolMessageHandler.h"
#include "trade/storage/TNPCTradeStorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

namespace pp = dravo::protobuf::protocol;
using dravo::test::addNPCTradeWare;
using dravo::trade::TNPCTradeProtocolMessageHandler;
using dravo::trade::TNPCTradeStorage;
using Queue = dravo::protocol::TProtocolMessageQueue;

constexpr std::uint16_t NPCTradeGold = 3031;
// This id and those of the vial and the arrow reach the expected payloads low byte first: 3607 is
// 0x0E17 and appears there as 170e. Changing one of them means rewriting the hex strings of the
// request test.
constexpr std::uint16_t NPCTradeCheese = 3607;
constexpr std::uint16_t NPCTradeSword = 3264;
constexpr std::uint16_t NPCTradeVial = 2874; // liquid container
constexpr std::uint16_t NPCTradeArrow = 3447; // cumulative

// Keeps the order of the offers, so one comparison with the result checks both the filtering and
// the order.
std::vector<QString> npcTradeNames(const std::vector<dravo::trade::TNPCTradeOffer> &offers)
{
    std::vector<QString> names;
    for (const auto &offer : offers)
        names.push_back(offer.name);
    return names;
}

// The members are initialised in the order of their declaration, before the constructor body runs.
// The manager needs the mapping, the factory the manager, the storage the player, inventory and
// options, and the handler the storage and factory. Moving one above what it uses would read a
// member that is not constructed yet.
class NPCTradeTest : public testing::Test {
protected:
    NPCTradeTest()
    {
        // The ids behind current() are shared beyond this fixture, so they are copied before the
        // gold id is replaced, and the destructor writes the copy back. With these two steps
        // swapped the test's own id would be saved and would leak into later tests.
        m_SavedIds = dravo::appearances::TSpecialMeaningAppearanceIds::current();
        dravo::appearances::TSpecialMeaningAppearanceIds::current().m_GoldCoinID = NPCTradeGold;
        // The two flags match the factory method that later builds an object of the id: the arrow
        // is made as a cumulative object, the vial as a liquid one, cheese and sword as plain
        // ones.
        const auto add = [this](std::uint16_t id, bool cumulative, bool liquid) {
            dravo::appearances::TAppearanceType type;
            type.m_ID = id;
            type.m_IsCumulative = cumulative;
            type.m_IsLiquidContainer = liquid;
            type.m_Category = dravo::appearances::APPEARANCE_CATEGORY_OBJECT;
            // The type is moved in and comes back completed, so its id, flags and category have to
            // be set before this call, and the returned value is what gets inserted.
            type = dravo::appearances::completeFrameGroups(std::move(type));
            m_pManager->insertAppearanceType(dravo::appearances::APPEARANCE_CATEGORY_OBJECT, id, type);
        };
        add(NPCTradeCheese, false, false);
        add(NPCTradeSword, false, false);
        add(NPCTradeVial, false, true);
        add(NPCTradeArrow, true, false);
        // A request travels from the handler's signal into the queue and ends as a payload in the
        // rig. A signal left unconnected here would still be emitted but would leave no payload to
        // compare.
        QObject::connect(m_pHandler.get(), &TNPCTradeProtocolMessageHandler::sendCloseNPCTrade, &m_Rig.queue,
            &Queue::sendCloseNPCTrade);
        QObject::connect(m_pHandler.get(), &TNPCTradeProtocolMessageHandler::sendLookNPCTrade, &m_Rig.queue,
            &Queue::sendLookNPCTrade);
        QObject::connect(m_pHandler.get(), &TNPCTradeProtocolMessageHandler::sendInspectObject, &m_Rig.queue,
            &Queue::sendInspectObject);
        QObject::connect(m_pHandler.get(), &TNPCTradeProtocolMessageHandler::sendBuyObject, &m_Rig.queue,
            &Queue::sendBuyObject);
        QObject::connect(m_pHandler.get(), &TNPCTradeProtocolMessageHandler::sendSellObject, &m_Rig.queue,
            &Queue::sendSellObject);
    }
    ~NPCTradeTest() override { dravo::appearances::TSpecialMeaningAppearanceIds::current() = m_SavedIds; }

    // A price of 0 means that the ware is not traded in that direction. Buying therefore lists
    // cheese (5) and arrow (3), selling lists cheese (2) and sword (25), and the vial with 0 and 0
    // shows up in neither list. The message is returned by value, so a test can change the
    // currency of its own copy.
    pp::GameserverMessageNPCOffer almasOffer() const
    {
        pp::GameserverMessageNPCOffer offer;
        offer.set_text_1("Alma");
        // This equals the gold id set in the constructor, which is why the offer counts as one in
        // plain gold and not as one in an object type.
        offer.set_value_3(NPCTradeGold);
        addNPCTradeWare(offer, NPCTradeCheese, "cheese", 40, 5, 2);
        addNPCTradeWare(offer, NPCTradeSword, "sword", 3500, 0, 25);
        addNPCTradeWare(offer, NPCTradeArrow, "arrow", 70, 3, 0);
        addNPCTradeWare(offer, NPCTradeVial, "vial", 180, 0, 0);
        return offer;
    }

    dravo::appearances::TSpecialMeaningAppearanceIds m_SavedIds;
    TProtocolRig m_Rig;
    std::shared_ptr<dravo::sprites::TAppearanceTypeSpritesheetMapping> m_pMapping =
        std::make_shared<dravo::sprites::TAppearanceTypeSpritesheetMapping>();
    std::shared_ptr<dravo::appearances::TAppearancesManager> m_pManager =
        std::make_shared<dravo::appearances::TAppearancesManager>(m_pMapping);
    std::shared_ptr<dravo::appearances::TAppearanceInstanceFactory> m_pFactory =
        std::make_shared<dravo::appearances::TAppearanceInstanceFactory>(
            m_pManager, std::make_shared<dravo::appearances::TAppearanceInstanceTracker>(m_pMapping), 150);
    std::shared_ptr<dravo::game::TPlayerData> m_pPlayer = std::make_shared<dravo::game::TPlayerData>();
    std::shared_ptr<dravo::container::TInventoryContainer> m_pInventory =
        std::make_shared<dravo::container::TInventoryContainer>();
    std::shared_ptr<dravo::config::TSidebarOptions> m_pOptions =
        std::make_shared<dravo::config::TSidebarOptions>();
    std::shared_ptr<TNPCTradeStorage> m_pStorage =
        std::make_shared<TNPCTradeStorage>(m_pPlayer, m_pInventory, m_pOptions);
    std::shared_ptr<TNPCTradeProtocolMessageHandler> m_pHandler =
        std::make_shared<TNPCTradeProtocolMessageHandler>(m_pStorage, m_pFactory, nullptr);
};

TEST_F(NPCTradeTest, AnOfferOpensTheWidgetWithTheGoodsOfEachDirection)
{
    QSignalSpy opened(m_pHandler.get(), &TNPCTradeProtocolMessageHandler::requestOpenNPCTradeWidget);
    // A spy counts from its construction on, so all three exist before the message arrives and
    // their counts belong to this one offer.
    QSignalSpy goodsChanged(m_pStorage.get(), &TNPCTradeStorage::traderInventoryChanged);
    QSignalSpy currencyChanged(m_pStorage.get(), &TNPCTradeStorage::tradeCurrencyChanged);
    m_pHandler->handleNPCOfferMessage(almasOffer());
    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(goodsChanged.count(), 1);
    EXPECT_EQ(currencyChanged.count(), 0) << "gold is no currency of its own";
    EXPECT_FALSE(m_pStorage->hasTradeCurrency());

    const auto buyable = m_pStorage->getTradableOffers();
    EXPECT_EQ(npcTradeNames(buyable), (std::vector<QString> { "cheese", "arrow" }));
    // The check is fatal because the next line dereferences the object that was made for the ware.
    ASSERT_TRUE(buyable.front().object);
    EXPECT_EQ(buyable.front().object->getAppearanceType().m_ID, NPCTradeCheese);
    EXPECT_EQ(buyable.front().weight, 40u);
    EXPECT_EQ(buyable.front().buyPrice, 5u);
    EXPECT_EQ(buyable.front().sellPrice, 2u);

    // The stored offer stays the same and is filtered again, now by the sell price: cheese with 2
    // and sword with 25 remain, arrow with 0 drops out.
    m_pStorage->setTradeDirection(dravo::trade::NPC_TRADE_DIRECTION_SELL);
    EXPECT_EQ(npcTradeNames(m_pStorage->getTradableOffers()), (std::vector<QString> { "cheese", "sword" }));
    // A second offer goes back to buying; the same currency is not announced again.
    m_pHandler->handleNPCOfferMessage(almasOffer());
    EXPECT_EQ(m_pStorage->getTradeDirection(), dravo::trade::NPC_TRADE_DIRECTION_BUY);
    EXPECT_EQ(currencyChanged.count(), 0);
}

TEST_F(NPCTradeTest, TheCurrencyFollowsTheOffer)
{
    QSignalSpy currencyChanged(m_pStorage.get(), &TNPCTradeStorage::tradeCurrencyChanged);
    // One currency sent by the server and what the storage should make of it. Both expected flags
    // false means plain gold or no currency.
    struct Case {
        const char *what;
        std::uint32_t currencyType;
        const char *questFlag;
        bool objectType;
        bool questFlagCurrency;
    };
    const Case cases[] = {
        { "gold wins over a quest flag", NPCTradeGold, "tokens", false, false },
        { "a quest flag without a type", 0, "tokens", false, true },
        { "another object type", NPCTradeArrow, "tokens", true, false },
        { "nothing at all", 0, "", false, false },
    };
    // The signal is expected when there was a special currency before the offer or there is one
    // after it. Traced through the cases the count goes 0, 1, 2, 3: gold on a fresh storage is
    // silent, tokens appear, arrows replace them, and the last offer takes the currency away. The
    // order of the cases is part of the expectation, since each one starts from the state the
    // previous one left.
    int expectedChanges = 0;
    for (const Case &c : cases) {
        const bool before = m_pStorage->hasTradeCurrency();
        pp::GameserverMessageNPCOffer offer = almasOffer();
        offer.set_value_3(c.currencyType);
        offer.set_text_4(c.questFlag);
        m_pHandler->handleNPCOfferMessage(offer);
        EXPECT_EQ(m_pStorage->isObjectTypeCurrency(), c.objectType) << c.what;
        EXPECT_EQ(m_pStorage->isQuestFlagCurrency(), c.questFlagCurrency) << c.what;
        if (before || m_pStorage->hasTradeCurrency())
            ++expectedChanges;
        EXPECT_EQ(currencyChanged.count(), expectedChanges) << c.what;
    }
    pp::GameserverMessageNPCOffer offer = almasOffer();
    offer.set_value_3(0);
    offer.set_text_4("tokens");
    m_pHandler->handleNPCOfferMessage(offer);
    const auto currency = m_pStorage->getTradeCurrency();
    ASSERT_TRUE(currency);
    // std::get throws if the currency holds another alternative, so this line checks the kind as
    // well as the name.
    EXPECT_EQ(std::get<dravo::trade::TQuestFlagCurrency>(*currency).name, QStringLiteral("tokens"));
}

TEST_F(NPCTradeTest, GoodsBalanceAndClosingKeepWhatOutlivesATrade)
{
    QSignalSpy goodsChanged(m_pStorage.get(), &TNPCTradeStorage::playerInventoryChanged);
    QSignalSpy balanceChanged(m_pStorage.get(), &TNPCTradeStorage::questFlagCurrencyBalanceChanged);
    QSignalSpy closed(m_pHandler.get(), &TNPCTradeProtocolMessageHandler::requestCloseNPCTradeWidget);
    pp::GameserverMessagePlayerGoods goods;
    // Cheese is listed twice on purpose. The later count replaces the earlier one, so the storage
    // ends with 3 and not with 5 or 8.
    for (const auto &[typeId, count] : std::vector<std::pair<std::uint32_t, std::uint32_t>> {
             { NPCTradeCheese, 5 }, { NPCTradeSword, 1 }, { NPCTradeCheese, 3 } }) {
        pp::AppearanceTypeAndCount *pGood = goods.add_goods();
        pGood->set_type_id(typeId);
        pGood->set_count(count);
    }
    m_pHandler->handlePlayerGoodsMessage(goods);
    // The same goods again change nothing, and the storage stays silent: one signal for two
    // messages.
    m_pHandler->handlePlayerGoodsMessage(goods);
    EXPECT_EQ(goodsChanged.count(), 1);
    EXPECT_EQ(m_pStorage->getPlayerGoods(),
        (TNPCTradeStorage::TPlayerGoods { { NPCTradeCheese, 3 }, { NPCTradeSword, 1 } }));

    pp::GameserverMessageResourceBalance balance;
    // A balance of another resource type must pass without touching the quest flag currency. Were
    // it taken, the spy would count one more change.
    balance.set_resource_type(0);
    balance.set_balance(500);
    m_pHandler->handleResourceBalanceMessage(balance);
    balance.set_resource_type(dravo::shared::ResourceQuestFlagCurrency);
    // This balance is read from the signed field, so it can go below zero. Sending it twice gives
    // one signal, because the second message brings the value already stored.
    balance.set_signed_balance(-4);
    m_pHandler->handleResourceBalanceMessage(balance);
    m_pHandler->handleResourceBalanceMessage(balance);
    EXPECT_EQ(balanceChanged.count(), 1);
    EXPECT_EQ(m_pStorage->getQuestFlagCurrencyBalance(), -4);

    pp::GameserverMessageNPCOffer offer = almasOffer();
    // The currency is made an object type so that its survival after closing can be told apart
    // from the default state.
    offer.set_value_3(NPCTradeArrow);
    m_pHandler->handleNPCOfferMessage(offer);
    m_pHandler->handleCloseNPCTradeMessage({});
    EXPECT_EQ(closed.count(), 1);
    // Closing drops the offers alone. The two kinds of goods, the currency and the balance of -4
    // remain for the next trade.
    EXPECT_TRUE(m_pStorage->getTradableOffers().empty());
    EXPECT_EQ(m_pStorage->getPlayerGoods().size(), 2u);
    EXPECT_TRUE(m_pStorage->isObjectTypeCurrency());
    EXPECT_EQ(m_pStorage->getQuestFlagCurrencyBalance(), -4);

    // The player's death asks for the widget to close as well, even though the trade has already
    // ended here.
    m_pHandler->handleDeadMessage({});
    EXPECT_EQ(closed.count(), 2);
}

TEST_F(NPCTradeTest, TheSellableAmountLeavesEquippedPiecesUnlessAllowed)
{
    m_pStorage->setPlayerGoods({ { NPCTradeSword, 10 }, { NPCTradeArrow, 2 } });
    // Equipped objects reduce what can be sold by their count. One sword worn out of 10 leaves 9;
    // a stack of 5 arrows against 2 known goods would give -3 and is held at 0.
    m_pInventory->setObject(6, m_pFactory->createObjectInstance(NPCTradeSword, {}, {}));
    m_pInventory->setObject(10, m_pFactory->createCumulativeObjectInstance(NPCTradeArrow, 5, {}));
    EXPECT_EQ(m_pStorage->getSellableAmount(NPCTradeSword), 9);
    EXPECT_EQ(m_pStorage->getSellableAmount(NPCTradeArrow), 0) << "never below nothing";
    EXPECT_EQ(m_pStorage->getSellableAmount(NPCTradeCheese), 0);

    QSignalSpy goodsShown(m_pStorage.get(), &TNPCTradeStorage::traderInventoryChanged);
    // The options are a copy, so the change takes effect with the setter. That in turn makes the
    // storage announce its wares once, since the amounts on show have changed.
    dravo::config::TNpcTradeOptions options = m_pOptions->npcTradeOptions();
    options.allowSellingEquippedItems = true;
    m_pOptions->setNpcTradeOptions(options);
    EXPECT_EQ(goodsShown.count(), 1);
    EXPECT_EQ(m_pStorage->getSellableAmount(NPCTradeSword), 10);

    // With no options to ask, the storage reports nothing as sellable, whatever goods it holds.
    TNPCTradeStorage withoutOptions(m_pPlayer, m_pInventory, nullptr);
    withoutOptions.setPlayerGoods({ { NPCTradeSword, 10 } });
    EXPECT_EQ(withoutOptions.getSellableAmount(NPCTradeSword), 0);
}

TEST_F(NPCTradeTest, AChangeOfCapacityRefreshesOnlyWhileBuying)
{
    QSignalSpy goodsShown(m_pStorage.get(), &TNPCTradeStorage::traderInventoryChanged);
    m_pPlayer->setCapacity(12000);
    m_pStorage->onPlayerDataChanged();
    EXPECT_EQ(m_pStorage->getFreeCapacity(), 12000);
    // A lower bound is enough for the buying side, where one refresh or several are equally fine.
    // The selling side below is held to exactly none.
    const int whileBuying = goodsShown.count();
    EXPECT_GE(whileBuying, 1);

    m_pStorage->setTradeDirection(dravo::trade::NPC_TRADE_DIRECTION_SELL);
    // Discards the signals counted so far, including those a change of direction may cause, so
    // that the zero below speaks of the capacity alone.
    goodsShown.clear();
    m_pPlayer->setCapacity(11000);
    m_pStorage->onPlayerDataChanged();
    EXPECT_EQ(m_pStorage->getFreeCapacity(), 11000);
    EXPECT_EQ(goodsShown.count(), 0);
}

TEST_F(NPCTradeTest, RequestsNameTheObjectWithItsLiquidOrCount)
{
    const auto cheese = m_pFactory->createObjectInstance(NPCTradeCheese, {}, {});
    const auto arrows = m_pFactory->createCumulativeObjectInstance(NPCTradeArrow, 7, {});
    // The liquid type 2 comes back as the data byte 02 in the sell payload, in the place where a
    // stack of arrows carries its count.
    const auto vial = m_pFactory->createLiquidObjectInstance(
        NPCTradeVial, static_cast<dravo::appearances::ELiquidType>(2), {});
    m_pHandler->buyObject(cheese, 2, true, false);
    m_pHandler->buyObject(arrows, 100, false, true);
    m_pHandler->sellObject(vial, 1, true);
    m_pHandler->lookNPCTradeObject(cheese);
    m_pHandler->inspectNPCTradeObject(arrows);
    // A request without an object must send nothing. If it did, there would be seven payloads and
    // the one for closing would not be at index 5.
    m_pHandler->buyObject(nullptr, 1, false, false);
    m_pHandler->closeNPCTrade();
    // The wait has to come before the indexed reads below, which need all six payloads to be
    // there.
    EXPECT_EVENTUALLY_EQ(m_Rig.sentPayloads.size(), std::size_t(6));
    // Buy (122) and sell (123): type, data, count, flags; look (121); inspect (205); close (124).
    EXPECT_EQ(m_Rig.sentPayloads[0], "7a170e0002000100");
    // Read in bytes: 7a for buying, 770d for type 3447, 07 for the stack of seven, 6400 for the
    // 100 pieces asked for, then the two flags 00 and 01. The size of the stack and the amount
    // bought are separate values.
    EXPECT_EQ(m_Rig.sentPayloads[1], "7a770d0764000001");
    EXPECT_EQ(m_Rig.sentPayloads[2], "7b3a0b02010001");
    EXPECT_EQ(m_Rig.sentPayloads[3], "79170e00");
    // Just the message byte and the kind after it are compared. Kind 1 marks an object of an NPC
    // trade, while the player trade sends kind 2.
    EXPECT_EQ(m_Rig.sentPayloads[4].substr(0, 4), "cd01");
    EXPECT_EQ(m_Rig.sentPayloads[5], "7c");
}

} // namespace
