/*
 * Checks which offers the market storage keeps, how many pieces a new offer may have, and how days
 * of sales add up. The fixture gives the storage real appearance and player data objects, so gold,
 * the cumulative flag and the coin id reach the calculations through them. The list set last
 * decides whether the next one replaces the stored offers or is applied to them as changes, so the
 * order of the calls within a test matters. A randomised test compares that merging with a plain
 * reference version kept here.
 */
#include "appearances/manager/TAppearancesManager.h"
#include "appearances/spriteresolver/TAppearanceTypeSpritesheetMapping.h"
#include "appearances/types/EAppearanceCategory.h"
#include "appearances/types/TAppearanceType.h"
#include "appearances/types/TSpecialMeaningAppearanceIds.h"
#include "game/player/TPlayerData.h"
#include "market/storage/TMarketStorage.h"

#include <QSignalSpy>

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <random>

namespace {

using dravo::market::BUY;
using dravo::market::SELL;
using dravo::market::TMarketOffer;
using dravo::market::TMarketOfferList;
using dravo::market::TMarketStatistics;
using dravo::market::TMarketStorage;

constexpr std::uint16_t MarketTestArrow = 3447; // cumulative
constexpr std::uint16_t MarketTestSword = 3264;
constexpr std::uint16_t MarketTestCoin = 22118;

// Timestamp and counter tell offers apart, and an amount of 0 marks an offer as removed. Object
// type and tier are not set here, because the key passed to setOffers names them for the whole
// list.
TMarketOffer marketTestOffer(std::uint32_t timestamp, std::uint32_t counter, std::int32_t amount,
    std::uint64_t price, dravo::market::EMarketOfferType type = SELL)
{
    TMarketOffer offer;
    offer.terminationTimestamp = timestamp;
    offer.terminationTimestampUniqueIdentifier = counter;
    offer.offerType = type;
    offer.amount = amount;
    offer.piecePrice = price;
    return offer;
}

// (counter, amount) of each offer, in order.
std::vector<std::pair<std::uint32_t, std::int32_t>> marketTestRows(const std::vector<TMarketOffer> &offers)
{
    std::vector<std::pair<std::uint32_t, std::int32_t>> rows;
    for (const TMarketOffer &offer : offers)
        rows.emplace_back(offer.terminationTimestampUniqueIdentifier, offer.amount);
    return rows;
}

class MarketStorageTest : public testing::Test {
protected:
    // The storage member already exists when this body runs and shares the appearances manager, so
    // types inserted here are known to it. The sword keeps the default flags and stands for a type
    // that is not cumulative.
    MarketStorageTest()
    {
        dravo::appearances::TAppearanceType arrow;
        arrow.m_ID = MarketTestArrow;
        arrow.m_IsCumulative = true;
        m_pAppearances->insertAppearanceType(
            dravo::appearances::APPEARANCE_CATEGORY_OBJECT, MarketTestArrow, arrow);
        dravo::appearances::TAppearanceType sword;
        sword.m_ID = MarketTestSword;
        m_pAppearances->insertAppearanceType(
            dravo::appearances::APPEARANCE_CATEGORY_OBJECT, MarketTestSword, sword);
        // current() hands out one object shared by the whole process, so its ids are saved before
        // the coin id is overwritten. The destructor puts them back, or later tests would see this
        // coin id.
        m_SavedIds = dravo::appearances::TSpecialMeaningAppearanceIds::current();
        dravo::appearances::TSpecialMeaningAppearanceIds::current().m_DravoCoinID = MarketTestCoin;
    }
    ~MarketStorageTest() override
    {
        dravo::appearances::TSpecialMeaningAppearanceIds::current() = m_SavedIds;
    }

    // Puts the whole amount in the bank and empties the inventory, so that nothing left from an
    // earlier case adds to it.
    void setGold(std::int64_t gold)
    {
        m_pPlayer->setBankGoldBalance(gold);
        m_pPlayer->setInventoryGoldBalance(0);
    }

    dravo::appearances::TSpecialMeaningAppearanceIds m_SavedIds;
    // The manager and the player must stay declared above the storage, which is built from both of
    // them in declaration order.
    std::shared_ptr<dravo::appearances::TAppearancesManager> m_pAppearances =
        std::make_shared<dravo::appearances::TAppearancesManager>(
            std::make_shared<dravo::sprites::TAppearanceTypeSpritesheetMapping>());
    std::shared_ptr<dravo::game::TPlayerData> m_pPlayer = std::make_shared<dravo::game::TPlayerData>();
    TMarketStorage m_Storage { m_pAppearances, m_pPlayer };
};

TEST_F(MarketStorageTest, TheLargestNewOfferFollowsGoldFeeAndCaps)
{
    // Counts are kept per type and tier, so the 3 swords of tier 0 and the 7 of tier 2 are
    // separate stocks.
    m_Storage.setObjectCounts(
        { { { MarketTestArrow, 0 }, 5000 }, { { MarketTestSword, 0 }, 3 }, { { MarketTestSword, 2 }, 7 } });
    m_Storage.setTransferableCoinCount(250);
    struct Case {
        const char *what;
        std::int64_t gold;
        std::uint16_t typeId;
        std::uint16_t tierKey;
        dravo::market::EMarketOfferType type;
        std::uint64_t price;
        std::uint32_t expected;
    };
    // The rows fit a fee of 2 percent with a minimum of 20 gold. Selling at 1 with 20 gold stops
    // at 1000 pieces, whose fee is 20, and 19 gold allow none. Buying at 10 with 1000 gold gives
    // 98: 980 for the pieces and 20 for the fee, while 99 would need at least 1010. At a price of
    // 999999999999 one piece leaves 1000001 gold, far less than 2 percent, so the fee must have an
    // upper limit too. In a tier key such as 0x0201 the high byte is the tier.
    const Case cases[] = {
        { "sell without the minimum fee", 19, MarketTestArrow, 0, SELL, 1, 0 },
        { "sell limited by the fee", 20, MarketTestArrow, 0, SELL, 1, 1000 },
        { "sell limited by the owned count", 1000000, MarketTestArrow, 0, SELL, 1, 5000 },
        { "sell of a tier counts that tier only", 1000000, MarketTestSword, 0x0201, SELL, 5, 7 },
        { "sell without tier counts tier 0", 1000000, MarketTestSword, 0, SELL, 5, 3 },
        { "sell of coins counts the transferable coins", 1000000, MarketTestCoin, 0x0301, SELL, 5, 250 },
        { "buy pays price and fee", 1000, MarketTestArrow, 0, BUY, 10, 98 },
        { "buy is capped per cumulative offer", 1000000000, MarketTestArrow, 0, BUY, 1, 64000 },
        { "buy is capped per other offer", 1000000000, MarketTestSword, 0, BUY, 1, 2000 },
        { "buy is capped by the offer value", 1000001000000, MarketTestArrow, 0, BUY, 999999999999, 1 },
        { "buy of nothing", 1000, 0, 0, BUY, 1, 0 },
        { "buy without gold", -500, MarketTestArrow, 0, BUY, 1, 0 },
        { "buy at price 0", 1000, MarketTestArrow, 0, BUY, 0, 0 },
        { "sell at price 0", 1000, MarketTestArrow, 0, SELL, 0, 0 },
    };
    for (const Case &c : cases) {
        setGold(c.gold);
        EXPECT_EQ(m_Storage.getMaximumOfferCreationAmount(c.typeId, c.tierKey, c.type, c.price), c.expected)
            << c.what;
    }
}

TEST_F(MarketStorageTest, TheStoreCoinCountsTheTransferableCoinsAtEveryTier)
{
    // Two signals are expected from three calls: one for the object counts and one for the first
    // coin count. Setting the same coin count again changes nothing and stays silent.
    QSignalSpy changed(&m_Storage, &TMarketStorage::objectCountsChanged);
    m_Storage.setObjectCounts({ { { MarketTestCoin, 0 }, 9 }, { { MarketTestSword, 1 }, 4 } });
    m_Storage.setTransferableCoinCount(1234);
    m_Storage.setTransferableCoinCount(1234);
    EXPECT_EQ(changed.count(), 2);
    // The 9 coins among the object counts are ignored, since the transferable count answers for
    // this type, whatever tier is asked for.
    EXPECT_EQ(m_Storage.getObjectCount(MarketTestCoin), 1234u);
    EXPECT_EQ(m_Storage.getObjectCount(MarketTestCoin, 5), 1234u);
    // The market counts a type without tier as its tier 0 only.
    EXPECT_EQ(m_Storage.getObjectCount(MarketTestSword), 0u);
    EXPECT_EQ(m_Storage.getObjectCount(MarketTestSword, 1), 4u);
    // A negative count must read as 0 and not wrap to a huge unsigned number.
    m_Storage.setTransferableCoinCount(-5);
    EXPECT_EQ(m_Storage.getObjectCount(MarketTestCoin), 0u);
}

TEST_F(MarketStorageTest, TheMaximumPerOfferDependsOnTheCumulativeFlag)
{
    EXPECT_EQ(m_Storage.getMaximumAmountPerOffer(MarketTestArrow), 64000u);
    EXPECT_EQ(m_Storage.getMaximumAmountPerOffer(MarketTestSword), 2000u);
    // A type the appearances do not know gets the limit of a type that is not cumulative, while
    // type 0, which means no object, allows nothing.
    EXPECT_EQ(m_Storage.getMaximumAmountPerOffer(4711), 2000u);
    EXPECT_EQ(m_Storage.getMaximumAmountPerOffer(0), 0u);
}

TEST_F(MarketStorageTest, BrowsingTheSameTypeAppliesChangesAndSorts)
{
    QSignalSpy changed(&m_Storage, &TMarketStorage::marketOffersChanged);
    // Offer 3 has no amount and is dropped even from a first list. The others come back with the
    // cheapest sell offer first, so 2 at price 10 precedes 1 at price 30.
    TMarketOfferList first;
    first.sellOffers = { marketTestOffer(100, 1, 5, 30), marketTestOffer(100, 2, 5, 10),
        marketTestOffer(100, 3, 0, 5) };
    first.buyOffers = { marketTestOffer(100, 4, 5, 10, BUY), marketTestOffer(100, 5, 5, 20, BUY) };
    m_Storage.setOffers({ MarketTestSword, 1, 2 }, first);
    EXPECT_EQ(marketTestRows(m_Storage.getOffers().sellOffers),
        (std::vector<std::pair<std::uint32_t, std::int32_t>> { { 2, 5 }, { 1, 5 } }));
    // The highest bid comes first.
    EXPECT_EQ(marketTestRows(m_Storage.getOffers().buyOffers),
        (std::vector<std::pair<std::uint32_t, std::int32_t>> { { 5, 5 }, { 4, 5 } }));

    // One change of each kind: 2 is removed, 1 gets a new amount, 6 is added, and 7 is unknown and
    // has no amount, so it leaves no trace. 6 and 1 tie at price 30, and the earlier timestamp 99
    // puts 6 first.
    TMarketOfferList changes;
    changes.sellOffers = { marketTestOffer(100, 2, 0, 10), marketTestOffer(100, 1, 3, 30),
        marketTestOffer(99, 6, 1, 30), marketTestOffer(100, 7, 0, 1) };
    m_Storage.setOffers({ MarketTestSword, 1, 2 }, changes);
    EXPECT_EQ(marketTestRows(m_Storage.getOffers().sellOffers),
        (std::vector<std::pair<std::uint32_t, std::int32_t>> { { 6, 1 }, { 1, 3 } }));
    // The change set names no buy offers, which leaves the stored ones as they were instead of
    // clearing them.
    EXPECT_EQ(m_Storage.getOffers().buyOffers.size(), 2u);
    // An assertion, because last() needs a recorded signal. The signal carries the merged list of
    // two sell offers, not the four changes received.
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.last().at(0).value<TMarketOfferList>().sellOffers.size(), 2u);
}

TEST_F(MarketStorageTest, AnotherListInBetweenMakesTheNextBrowseAReplacement)
{
    // The second list does not mention offer 1. Had it been applied as changes, offer 1 would
    // remain beside offer 2, so a result of offer 2 alone proves the replacement.
    TMarketOfferList first;
    first.sellOffers = { marketTestOffer(100, 1, 5, 30) };
    const TMarketOfferList second { {}, { marketTestOffer(100, 2, 4, 30), marketTestOffer(100, 3, 0, 30) } };
    const std::vector<std::pair<std::uint32_t, std::int32_t>> secondOnly { { 2, 4 } };

    struct Case {
        const char *what;
        std::function<void()> between;
        TMarketStorage::TListKey nextKey;
    };
    // The first three cases change the key itself. The last two return to the same key, but own
    // offers or history have become the current list in the meantime, so the earlier browse no
    // longer counts as its predecessor.
    const Case cases[] = {
        { "another tier", [] {}, { MarketTestSword, 1, 3 } },
        { "no tier after a tier", [] {}, { MarketTestSword, 0, 0 } },
        { "another type", [] {}, { MarketTestArrow, 0, 0 } },
        { "own offers in between", [this] { m_Storage.setOwnOffers({}); }, { MarketTestSword, 1, 2 } },
        { "history in between", [this] { m_Storage.setHistory({}); }, { MarketTestSword, 1, 2 } },
    };
    for (const Case &c : cases) {
        // The case of own offers ends on the key with which the history case begins. Without the
        // reset, the first list of that case would be merged into the offers left over.
        m_Storage.resetMarket();
        m_Storage.setOffers({ MarketTestSword, 1, 2 }, first);
        c.between();
        m_Storage.setOffers(c.nextKey, second);
        EXPECT_EQ(marketTestRows(m_Storage.getOffers().sellOffers), secondOnly) << c.what;
    }
}

TEST_F(MarketStorageTest, OwnOffersAndHistoryKeepTheServersOrder)
{
    // The prices fall from 30 to 10, so sorting by price as in a browsed list would swap the two
    // offers and show up below.
    const TMarketOfferList history { {}, { marketTestOffer(100, 1, 5, 30), marketTestOffer(90, 2, 5, 10) } };
    m_Storage.setHistory(history);
    // The history is still the current list, so this is a change set: 1 goes, 2 stays, and 3 joins
    // at the end although it is the cheapest.
    m_Storage.setHistory({ {}, { marketTestOffer(80, 3, 1, 1), marketTestOffer(100, 1, 0, 30) } });
    EXPECT_EQ(marketTestRows(m_Storage.getHistory().sellOffers),
        (std::vector<std::pair<std::uint32_t, std::int32_t>> { { 2, 5 }, { 3, 1 } }));
    EXPECT_EQ(m_Storage.currentListKey().typeId, TMarketStorage::HistoryListType);

    // Own offers follow another list and so start afresh, with both offers in the order received.
    m_Storage.setOwnOffers(history);
    EXPECT_EQ(marketTestRows(m_Storage.getOwnOffers().sellOffers),
        (std::vector<std::pair<std::uint32_t, std::int32_t>> { { 1, 5 }, { 2, 5 } }));
    EXPECT_EQ(m_Storage.currentListKey().typeId, TMarketStorage::OwnOffersListType);
}

// The server's meaning of a change set, offer by offer with a plain search.
void applyMarketTestChangesOneByOne(
    std::vector<TMarketOffer> &stored, const std::vector<TMarketOffer> &changes)
{
    for (const TMarketOffer &change : changes) {
        // The search runs anew for each change, because a change may name an offer that an earlier
        // one in the same set added, and because push_back and erase can invalidate iterators.
        const auto known = std::find_if(stored.begin(), stored.end(),
            [&change](const TMarketOffer &offer) { return offer.isSameOffer(change); });
        if (known == stored.end()) {
            // Removing an offer that is not stored does nothing. One that is removed and then
            // comes back later in the set is appended, so it moves to the end.
            if (change.amount != 0)
                stored.push_back(change);
        } else if (change.amount != 0) {
            *known = change;
        } else {
            stored.erase(known);
        }
    }
}

// (timestamp, counter, amount, price) of each offer, in order.
std::vector<std::tuple<std::uint32_t, std::uint32_t, std::int32_t, std::uint64_t>> marketTestFullRows(
    const std::vector<TMarketOffer> &offers)
{
    // Timestamp and price are compared too, because random offers share counters across timestamps
    // and a change may alter the price.
    std::vector<std::tuple<std::uint32_t, std::uint32_t, std::int32_t, std::uint64_t>> rows;
    for (const TMarketOffer &offer : offers)
        rows.emplace_back(offer.terminationTimestamp, offer.terminationTimestampUniqueIdentifier,
            offer.amount, offer.piecePrice);
    return rows;
}

TEST_F(MarketStorageTest, ChangeSetsGiveWhatApplyingEachOfferInTurnGives)
{
    // Few timestamps and counters, so that change sets name stored offers,
    // repeat an offer, remove one and bring it back, and prices tie often.
    std::mt19937 random(60);
    // Gives 160 possible identities, and about one offer in four has amount 0. The compiler
    // chooses the order in which the four arguments are drawn, so the seed repeats a run of the
    // same build but need not give the same offers on another one.
    const auto randomOffer = [&random](dravo::market::EMarketOfferType type) {
        return marketTestOffer(100 + random() % 4, random() % 40, static_cast<std::int32_t>(random() % 4),
            1 + random() % 6, type);
    };
    // A full list, which replaces the stored one, names each offer once.
    const auto namesEachOfferOnce = [&random](std::vector<TMarketOffer> &offers) {
        // std::unique drops only neighbours, so repeats must first be brought together by sorting
        // on the identity.
        std::sort(offers.begin(), offers.end(),
            [](const TMarketOffer &a, const TMarketOffer &b) { return a.identity() < b.identity(); });
        offers.erase(std::unique(offers.begin(), offers.end(),
                         [](const TMarketOffer &a, const TMarketOffer &b) { return a.isSameOffer(b); }),
            offers.end());
        // Undoes the sorting, so that the storage has to put browsed offers in order itself and
        // the history is tested with an arbitrary order.
        std::shuffle(offers.begin(), offers.end(), random);
    };
    for (int round = 0; round < 40; ++round) {
        // Storage and expected lists both start each round empty, which makes browse 0 a full list
        // and the following five change sets.
        m_Storage.resetMarket();
        TMarketOfferList expectedOffers;
        TMarketOfferList expectedHistory;
        for (int browse = 0; browse < 6; ++browse) {
            TMarketOfferList received;
            for (int i = 0; i < (browse == 0 ? 30 : 8); ++i) {
                received.buyOffers.push_back(randomOffer(BUY));
                received.sellOffers.push_back(randomOffer(SELL));
            }
            if (browse == 0) {
                namesEachOfferOnce(received.buyOffers);
                namesEachOfferOnce(received.sellOffers);
            }
            // Buy and sell offers take the same path. The pairs hold pointers, so the expected
            // lists are updated in place.
            for (auto [pExpected, pReceived] : { std::pair { &expectedOffers.buyOffers, &received.buyOffers },
                     std::pair { &expectedOffers.sellOffers, &received.sellOffers } }) {
                applyMarketTestChangesOneByOne(*pExpected, *pReceived);
                // The reference sorts with the storage's own comparison, so this test covers which
                // offers remain and their values. The order by price has its fixed examples in the
                // browsing test above.
                std::sort(pExpected->begin(), pExpected->end(), dravo::market::marketOfferLessThan);
            }
            m_Storage.setOffers({ MarketTestSword, 0, 0 }, received);
            // Stops at the first difference, since every later browse builds on this state and
            // would only repeat the failure.
            ASSERT_EQ(marketTestFullRows(m_Storage.getOffers().buyOffers),
                marketTestFullRows(expectedOffers.buyOffers))
                << "round " << round << ", browse " << browse;
            ASSERT_EQ(marketTestFullRows(m_Storage.getOffers().sellOffers),
                marketTestFullRows(expectedOffers.sellOffers))
                << "round " << round << ", browse " << browse;
        }
        // The first history follows a browsed list and therefore replaces; the five after it are
        // changes.
        for (int browse = 0; browse < 6; ++browse) {
            TMarketOfferList received;
            for (int i = 0; i < 8; ++i)
                received.sellOffers.push_back(randomOffer(SELL));
            if (browse == 0)
                namesEachOfferOnce(received.sellOffers);
            // No sorting here, unlike for browsed offers: the order left by updating in place and
            // appending is itself what is checked.
            applyMarketTestChangesOneByOne(expectedHistory.sellOffers, received.sellOffers);
            m_Storage.setHistory(received);
            ASSERT_EQ(marketTestFullRows(m_Storage.getHistory().sellOffers),
                marketTestFullRows(expectedHistory.sellOffers))
                << "round " << round << ", history " << browse;
        }
    }
}

TEST(MarketStatisticsTest, TheSummaryAddsUpTheDays)
{
    // Without days the lowest price must be 0, not the start value of a search for the minimum.
    const TMarketStatistics none = TMarketStatistics::fromDays({});
    EXPECT_EQ(none.transactionCount, 0u);
    EXPECT_EQ(none.highestPrice, 0u);
    EXPECT_EQ(none.lowestPrice, 0u);

    // Each day lists its number of sales, total, lowest and highest price. Counts and totals add
    // up to 3 + 4 = 7 and 300 + 500 = 800, while the prices keep the extremes 80 and 150.
    const TMarketStatistics two = TMarketStatistics::fromDays({ { 3, 300, 90, 120 }, { 4, 500, 80, 150 } });
    EXPECT_EQ(two.days.size(), 2u);
    EXPECT_EQ(two.transactionCount, 7u);
    EXPECT_EQ(two.totalPrice, 800u);
    EXPECT_EQ(two.lowestPrice, 80u);
    EXPECT_EQ(two.highestPrice, 150u);

    // A day without a lowest price leaves none.
    const TMarketStatistics unknownLowest =
        TMarketStatistics::fromDays({ { 1, 5, std::numeric_limits<std::uint64_t>::max(), 5 } });
    EXPECT_EQ(unknownLowest.lowestPrice, 0u);
}

} // namespace
