/*
 * Checks how TTraderStorage gathers, from the trade data of appearance types, the set of object
 * ids that goes with a trader's name. The helpers build types with trade lists, addTraders takes
 * them in, and getObjectsBoughtBy is asked by exact name.
 */
#include "appearances/types/TAppearanceType.h"
#include "game/trader/TTraderStorage.h"

#include <gtest/gtest.h>

namespace {

using dravo::appearances::TAppearanceType;
using dravo::appearances::TNpcTradeData;
using dravo::game::TTraderStorage;
using TIds = std::set<std::uint16_t>;

TNpcTradeData npcTrade(const QString &name, std::uint32_t salePrice, std::uint32_t buyPrice)
{
    TNpcTradeData trade;
    trade.m_NpcName = name;
    trade.m_SalePrice = salePrice;
    trade.m_BuyPrice = buyPrice;
    return trade;
}

TAppearanceType objectTradedBy(std::uint16_t id, std::vector<TNpcTradeData> trades)
{
    TAppearanceType type;
    type.m_ID = id;
    type.m_pNpcTradeData = std::make_shared<std::vector<TNpcTradeData>>(std::move(trades));
    return type;
}

TEST(TraderStorageTest, OnlyEntriesWithABuyPriceMakeTraders)
{
    TTraderStorage storage;
    // Gets an id but no trade list, so addTraders has to cope with a type nobody trades.
    TAppearanceType untraded;
    untraded.m_ID = 5;
    // "Buyer" pays 20 for 100 and 30 for 101 and so gets both ids. "buyer" is another trader with
    // 101 alone, and "Seller" has a buy price of 0.
    storage.addTraders({ objectTradedBy(100, { npcTrade("Seller", 100, 0), npcTrade("Buyer", 0, 20) }),
        objectTradedBy(101, { npcTrade("Buyer", 0, 30), npcTrade("buyer", 0, 1) }), untraded });

    EXPECT_EQ(storage.getObjectsBoughtBy("Buyer"), (TIds { 100, 101 }));
    EXPECT_EQ(storage.getObjectsBoughtBy("buyer"), (TIds { 101 }));
    // Names reach the storage from the server: one it does not know buys nothing.
    EXPECT_EQ(storage.getObjectsBoughtBy("Seller"), TIds {});
    EXPECT_EQ(storage.getObjectsBoughtBy(QString()), TIds {});
    EXPECT_EQ(storage.getObjectsBoughtBy("Nobody"), TIds {});
}

TEST(TraderStorageTest, LaterCallsAddToTheSetsAndCopiesStayApart)
{
    TTraderStorage storage;
    storage.addTraders({ objectTradedBy(7, { npcTrade("Buyer", 0, 1) }) });
    // Id 7 comes a second time with another price and must still count once.
    storage.addTraders(
        { objectTradedBy(7, { npcTrade("Buyer", 0, 2) }), objectTradedBy(8, { npcTrade("Buyer", 0, 2) }) });

    TIds copy = storage.getObjectsBoughtBy("Buyer");
    copy.clear();

    EXPECT_EQ(storage.getObjectsBoughtBy("Buyer"), (TIds { 7, 8 }));
}

} // namespace
