/*
 * Checks the rows that the market tables show: when a price counts as dubious, which texts and
 * amounts a row gives for an offer, and how long a row lives. Rows are built from offers together
 * with the storage, the appearances and the player's gold. The caller's vector owns them, while
 * the returned list only points to them for QML. Filling the vector again therefore retires the
 * earlier rows.
 */
#include "appearances/manager/TAppearancesManager.h"
#include "appearances/spriteresolver/TAppearanceTypeSpritesheetMapping.h"
#include "appearances/types/EAppearanceCategory.h"
#include "appearances/types/TAppearanceType.h"
#include "game/player/TPlayerData.h"
#include "market/storage/TMarketStorage.h"
#include "market/view/TDisplayMarketOffer.h"

#include <QCoreApplication>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

using dravo::market::BUY;
using dravo::market::SELL;
using dravo::market::TMarketOffer;
using dravo::market::TMarketStatistics;

constexpr std::uint16_t Sword = 3264;

// No tier is set, so the name of such an offer is the plain object name. The fixed timestamp and
// counter are read back from a row below.
TMarketOffer offer(dravo::market::EMarketOfferType type, std::int32_t amount, std::uint64_t piecePrice)
{
    TMarketOffer made;
    made.terminationTimestamp = 1718000000;
    made.terminationTimestampUniqueIdentifier = 7;
    made.offerType = type;
    made.objectTypeId = Sword;
    made.amount = amount;
    made.piecePrice = piecePrice;
    made.bidder = QStringLiteral("Tomas Ashdown");
    return made;
}

// Ten sales on five days at 1,000 gold each.
TMarketStatistics usualSales(int days = 5, std::uint32_t perDay = 2)
{
    // Each day's total is its number of sales times 1000, which keeps the average at 1000 whatever
    // the arguments.
    std::vector<dravo::market::TMarketStatisticsForOneDay> sales;
    for (int day = 0; day < days; ++day)
        sales.push_back({ perDay, 1000 * std::uint64_t { perDay }, 1000, 1000 });
    return TMarketStatistics::fromDays(sales);
}

TEST(DisplayMarketOfferTest, AnOfferFarFromTheUsualPriceIsDubious)
{
    // The limits lie a quarter away from the average of 1000 and belong to the dubious side:
    // selling from 1250 up, buying from 750 down. Five days with 10 sales are enough to judge by,
    // but four days with 12 are not, so the number of days counts on its own.
    struct TCase {
        dravo::market::EMarketOfferType type;
        std::uint64_t piecePrice;
        TMarketStatistics statistics;
        bool dubious;
    } const cases[] = {
        { SELL, 1250, usualSales(), true }, { SELL, 1249, usualSales(), false },
        { BUY, 750, usualSales(), true }, { BUY, 751, usualSales(), false },
        { SELL, 5000, usualSales(3, 3), false }, // nine sales only
        { SELL, 5000, usualSales(4, 3), false }, // four days only
    };
    for (const TCase &c : cases) {
        EXPECT_EQ(
            dravo::market::isDubiousMarketOffer(offer(c.type, 1, c.piecePrice), c.statistics), c.dubious)
            << (c.type == SELL ? "sell at " : "buy at ") << c.piecePrice;
    }
}

TEST(DisplayMarketOfferTest, RowsShowTheOfferAndHowMuchThePlayerCanTake)
{
    const auto pAppearances = std::make_shared<dravo::appearances::TAppearancesManager>(
        std::make_shared<dravo::sprites::TAppearanceTypeSpritesheetMapping>());
    dravo::appearances::TAppearanceType sword;
    sword.m_ID = Sword;
    sword.m_Name = QStringLiteral("short sword");
    pAppearances->insertAppearanceType(dravo::appearances::APPEARANCE_CATEGORY_OBJECT, Sword, sword);
    dravo::market::TMarketStorage storage(pAppearances, std::make_shared<dravo::game::TPlayerData>());
    storage.setObjectCounts({ { { Sword, 0 }, 40 } });

    // The tier shows in the name only with hasTier set as well. The accepted state must read as
    // sold in the row.
    TMarketOffer tiered = offer(SELL, 100, 1000);
    tiered.hasTier = 1;
    tiered.tier = 3;
    tiered.state = dravo::market::ACCEPTED;
    // Must outlive every use of the returned list, whose entries point to the rows held here in
    // the same order.
    std::vector<dravo::market::TDisplayMarketOfferPointer> owned;
    const QList<QObject *> rows = dravo::market::makeDisplayMarketOffers(
        { offer(BUY, 100, 5), offer(SELL, 100, 1000), tiered }, owned, &storage, pAppearances.get(), 25500);
    ASSERT_EQ(rows.size(), 3);
    ASSERT_EQ(owned.size(), 3u);
    const auto &buy = *owned[0];
    // A buy offer is filled from the player's stock: of 100 wanted she can deliver the 40 she
    // owns.
    EXPECT_EQ(buy.maximumAcceptAmount(), 40) << "she owns 40 swords to sell";
    EXPECT_EQ(buy.itemNameWithTier(), QStringLiteral("short sword"));
    EXPECT_EQ(buy.bidder(), QStringLiteral("Tomas Ashdown"));
    // Expected texts go through qtTrId as well, which returns the id itself when no translation is
    // loaded, so the check does not depend on a language.
    EXPECT_EQ(buy.auctionStatus(), qtTrId("market_status_active"));
    EXPECT_EQ(buy.terminationTimestamp(), 1718000000);
    EXPECT_EQ(buy.terminationTimestampUniqueIdentifier(), 7);
    EXPECT_TRUE(buy.totalPriceText().startsWith(QStringLiteral("500")));
    // A sell offer is limited by gold: 25500 / 1000 is rounded down to 25 of the 100 on offer.
    EXPECT_EQ(owned[1]->maximumAcceptAmount(), 25) << "25,500 gold buy 25 swords at 1,000";
    EXPECT_TRUE(owned[1]->totalPriceText().startsWith(QStringLiteral("100,000")));
    // Values the chosen amount and not the whole offer, 3 * 1000 here against 100 * 1000 above.
    // Only the start of the text is compared, so what follows the number is left open.
    EXPECT_TRUE(owned[1]->formatTotalValue(3).startsWith(QStringLiteral("3,000")));
    EXPECT_EQ(owned[2]->itemNameWithTier(),
        qtTrId("market_name_with_tier").arg(QStringLiteral("short sword")).arg(3));
    EXPECT_EQ(owned[2]->auctionStatus(), qtTrId("market_status_sold"));

    // New rows replace the old ones, which go once QML has let go of them.
    const QPointer<QObject> pOld = rows.front();
    // An empty list of offers still clears the vector. The reference buy must not be used from
    // here on.
    EXPECT_TRUE(dravo::market::makeDisplayMarketOffers({}, owned, &storage, pAppearances.get(), 0).isEmpty());
    EXPECT_TRUE(owned.empty());
    // Rows are destroyed through a deferred delete, which needs an event loop. None runs in this
    // test, so the pending deletes are delivered by hand, and only then does the QPointer turn
    // null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pOld.isNull());
    EXPECT_TRUE(
        dravo::market::makeDisplayMarketOffers({ offer(BUY, 1, 1) }, owned, nullptr, nullptr, 0).isEmpty())
        << "no rows without a storage";
}

} // namespace
