#pragma once

#include "market/storage/TMarketOffer.h"

#include <QString>

#include <cstdint>

namespace dravo::market {

// The item's details, one labelled line per text the server gave.
QString marketItemDetailsText(const TMarketItemDetails &details);
// The buy and the sell statistics: transactions, highest, average and lowest price.
QString marketItemStatisticsText(const TMarketItemDetails &details);

// The summary of a new offer, as texts with length variants: what the pieces
// cost or bring, the fee, and the total with the fee added to a buy offer and
// taken from a sell offer. A piece price of 0 costs no fee; an amount of 0
// is charged as one piece.
std::uint64_t marketOfferCreationFee(std::int32_t amount, std::int64_t piecePrice);
QString marketPriceOrProfitText(std::int32_t amount, std::int64_t piecePrice);
QString marketFeeText(std::int32_t amount, std::int64_t piecePrice);
QString marketTotalPriceOrProfitText(
    EMarketOfferType offerType, std::int32_t amount, std::int64_t piecePrice);

} // namespace dravo::market
