/*
 * Orders market offers for display and sums daily statistics into one total. The comparison works
 * through type, price, termination time and identifier until one differs; the statistics are
 * gathered in a single pass that also keeps the days themselves.
 */
#include "market/storage/TMarketOffer.h"

#include <algorithm>

namespace dravo::market {

bool marketOfferLessThan(const TMarketOffer &left, const TMarketOffer &right)
{
    if (left.offerType != right.offerType)
        return left.offerType < right.offerType;
    // The best price comes first on either side: buy offers run from 90 down to 80, sell offers
    // from 80 up to 90.
    if (left.piecePrice != right.piecePrice)
        return left.offerType == BUY ? left.piecePrice > right.piecePrice
                                     : left.piecePrice < right.piecePrice;
    if (left.terminationTimestamp != right.terminationTimestamp)
        return left.terminationTimestamp < right.terminationTimestamp;
    // Compared as signed numbers, so identifiers from 0x80000000 upwards sort before 0. Offers
    // equal in all four keys are equivalent, even if their amounts differ.
    return static_cast<std::int32_t>(left.terminationTimestampUniqueIdentifier) <
        static_cast<std::int32_t>(right.terminationTimestampUniqueIdentifier);
}

TMarketStatistics TMarketStatistics::fromDays(std::vector<TMarketStatisticsForOneDay> days)
{
    TMarketStatistics statistics;
    for (const TMarketStatisticsForOneDay &day : days) {
        statistics.transactionCount += day.transactions;
        statistics.totalPrice += day.totalPrice;
        // Days with highs 70 and 90 and lows 50 and 40 end as highest 90 and lowest 40.
        statistics.highestPrice = std::max(statistics.highestPrice, day.highestPrice);
        statistics.lowestPrice = std::min(statistics.lowestPrice, day.lowestPrice);
    }
    // The maximum still standing means that no day supplied a lower price; 0 is reported in its
    // place.
    if (statistics.lowestPrice == std::numeric_limits<std::uint64_t>::max())
        statistics.lowestPrice = 0;
    // Moved only now, because the loop above still reads the days.
    statistics.days = std::move(days);
    return statistics;
}

} // namespace dravo::market
