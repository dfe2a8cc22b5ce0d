/*
 * Checks the market's fee, price and statistics texts by calling the functions that build them and
 * comparing the results. Formatted amounts arrive as several length variants in one string, so the
 * numeric checks first cut out the leading variant. Labels are expected through their qtTrId ids,
 * which keeps the checks independent of a translation's wording.
 */
#include "market/view/MarketTexts.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

using dravo::market::BUY;
using dravo::market::SELL;
using dravo::market::TMarketItemDetails;

// The first of a text's length variants, the one shown where there is room.
QString longest(const QString &variants)
{
    // Section 0 to 0 is the text before the first 0x9c separator. A string without a separator
    // comes back whole, so a text with a single variant works too.
    return variants.section(QChar(0x9c), 0, 0);
}

TEST(MarketTextsTest, TheFeeIsTwoPercentRoundedUpWithinItsBounds)
{
    // Each row is checked as a bare number and as text, where 20000 must read 20,000. The row
    // 64000 x 1000000 gives 64,000,000,000, which needs 64-bit arithmetic before the upper bound
    // is applied.
    struct TCase {
        std::int32_t amount;
        std::int64_t piecePrice;
        std::uint64_t fee;
    } const cases[] = {
        { 3, 100, 20 }, // 6 rounded up, raised to the least fee
        { 1000, 1000, 20000 }, { 64000, 1000000, 1000000 }, // at most a million
        { 1, 0, 0 }, // a free offer costs nothing
        { 0, 5000, 100 }, // without an amount the piece alone
        { 1, 1001, 21 }, // 20.02 rounded up
    };
    for (const TCase &c : cases) {
        EXPECT_EQ(dravo::market::marketOfferCreationFee(c.amount, c.piecePrice), c.fee)
            << c.amount << " x " << c.piecePrice;
        EXPECT_EQ(longest(dravo::market::marketFeeText(c.amount, c.piecePrice)),
            QLocale(QLocale::English).toString(static_cast<qulonglong>(c.fee)))
            << c.amount << " x " << c.piecePrice;
    }
}

TEST(MarketTextsTest, ASellTotalTakesTheFeeABuyTotalAddsIt)
{
    // The base price leaves the fee out. For 1,000,000 the fee is 20,000, so a seller is left with
    // 980,000 and a buyer pays 1,020,000.
    EXPECT_EQ(longest(dravo::market::marketPriceOrProfitText(1000, 1000)), QStringLiteral("1,000,000"));
    EXPECT_EQ(
        longest(dravo::market::marketTotalPriceOrProfitText(SELL, 1000, 1000)), QStringLiteral("980,000"));
    EXPECT_EQ(
        longest(dravo::market::marketTotalPriceOrProfitText(BUY, 1000, 1000)), QStringLiteral("1,020,000"));
    // 3 x 5 is 15, less the least fee of 20: the result may go below zero and is not clamped.
    EXPECT_EQ(longest(dravo::market::marketTotalPriceOrProfitText(SELL, 3, 5)), QStringLiteral("-5"))
        << "a small sale does not pay its fee";
}

TEST(MarketTextsTest, TheDetailsListTheGivenTextsAndTheStatisticsBothSides)
{
    TMarketItemDetails details;
    details.texts[TMarketItemDetails::Description] = QStringLiteral("Light");
    details.texts[TMarketItemDetails::Weight] = QStringLiteral("1.50 oz");
    EXPECT_EQ(dravo::market::marketItemDetailsText(details),
        qtTrId("market_stats_description").arg(QStringLiteral("Light")) + QStringLiteral(".\n") +
            qtTrId("market_stats_weight").arg(QStringLiteral("1.50 oz")))
        << "empty texts leave no line; the description ends with a full stop";

    // Only the sell side gets a day, with 2 transactions worth 7 in all. The buy side keeps its
    // defaults and so covers the average over zero transactions.
    details.sellStatistics = dravo::market::TMarketStatistics::fromDays({ { 2, 7, 3, 4 } });
    const QStringList lines = dravo::market::marketItemStatisticsText(details).split(QLatin1Char('\n'));
    // Each side takes a heading and four indented lines, which puts the sell heading at index 5.
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[0], qtTrId("market_buy_offers_nocount"));
    EXPECT_EQ(lines[1], QStringLiteral("  ") + qtTrId("market_stats_number_of_transactions").arg(0));
    EXPECT_EQ(lines[3], QStringLiteral("  ") + qtTrId("market_stats_average_price").arg(QStringLiteral("0")))
        << "no transactions, no average";
    EXPECT_EQ(lines[4], QStringLiteral("  ") + qtTrId("market_stats_lowest_price").arg(QStringLiteral("0")));
    EXPECT_EQ(lines[5], qtTrId("market_sell_offers_nocount"));
    EXPECT_EQ(lines[6], QStringLiteral("  ") + qtTrId("market_stats_number_of_transactions").arg(2));
    // 7 / 2 is 3.5; the expected 3 shows that the fraction is dropped, not rounded.
    EXPECT_EQ(lines[8], QStringLiteral("  ") + qtTrId("market_stats_average_price").arg(QStringLiteral("3")))
        << "7 over 2 transactions";
}

} // namespace
