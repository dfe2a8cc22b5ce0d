/*
 * Builds the rows that QML shows for a list of market offers. makeDisplayMarketOffers combines
 * each offer with the item name, the object counts and statistics from the storage, and the
 * player's gold, and freezes the result in a TRow. Status, acceptable amount and the dubious mark
 * are thus fixed when the row is made, while the price and amount texts are formatted on each
 * read. When gold, counts or statistics change, the rows have to be made anew to show it.
 */
#include "market/view/TDisplayMarketOffer.h"

#include "appearances/manager/TAppearancesManager.h"
#include "appearances/types/EAppearanceCategory.h"
#include "appearances/types/TAppearanceType.h"
#include "market/storage/TMarketStorage.h"
#include "shared/textformatting/DateTimeFormatting.h"
#include "shared/textformatting/NumberFormatting.h"

#include <algorithm>
#include <cmath>

namespace dravo::market {

namespace {

QString multiString(std::uint64_t value)
{
    // Offer values stay far below the signed range (64,000 pieces of at most
    // 999,999,999,999 gold).
    return shared::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
        static_cast<qint64>(std::min<std::uint64_t>(value, INT64_MAX)), false);
}

QString statusText(const TMarketOffer &offer)
{
    switch (offer.state) {
    case ACTIVE:
        return qtTrId("market_status_active");
    case CANCELLED:
        return qtTrId("market_status_canceled");
    case EXPIRED:
        return qtTrId("expired");
    case ACCEPTED:
        // Worded from the side of the offer's creator: an accepted sell offer was sold, an
        // accepted buy offer was bought.
        return offer.offerType == SELL ? qtTrId("market_status_sold") : qtTrId("market_status_bought");
    }
    // Reached when the state holds a number outside the enum; the row then has an empty status.
    return QString();
}

// The offer type is the other party's, so the player does the opposite. For a sell offer of 10
// pieces at 300, a player with 1,000 gold can accept 3. The result never exceeds the offer's
// amount, so it fits the int that QML reads.
std::uint32_t maximumAcceptAmount(
    const TMarketOffer &offer, const TMarketStorage &storage, std::uint64_t gold)
{
    const auto amount = static_cast<std::uint64_t>(std::max(offer.amount, 0));
    if (offer.offerType == SELL) {
        // The player would buy: as many pieces as the gold pays for.
        return offer.piecePrice == 0 ? 0
                                     : static_cast<std::uint32_t>(std::min(amount, gold / offer.piecePrice));
    }
    // The player would sell, so the pieces owned set the limit, counted for the offer's tier if it
    // has one. For the store coin the storage answers with the transferable coins.
    const std::uint64_t owned = offer.hasTier ? storage.getObjectCount(offer.objectTypeId, offer.tier)
                                              : storage.getObjectCount(offer.objectTypeId);
    return static_cast<std::uint32_t>(std::min(amount, owned));
}

} // namespace

TDisplayMarketOffer::TDisplayMarketOffer(TRow row)
    : m_Row(std::move(row))
{
}

QString TDisplayMarketOffer::itemNameWithTier() const
{
    // Tier 0 also stands for an offer without a tier, so both show the plain name.
    return m_Row.tier <= 0 ? m_Row.itemName
                           : qtTrId("market_name_with_tier").arg(m_Row.itemName).arg(m_Row.tier);
}

QString TDisplayMarketOffer::amountText() const
{
    return shared::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
        static_cast<qint32>(m_Row.amount), false);
}

QString TDisplayMarketOffer::totalPriceText() const
{
    return formatTotalValue(m_Row.amount);
}

QString TDisplayMarketOffer::piecePriceText() const
{
    return multiString(m_Row.piecePrice);
}

// QML can call this with an amount of its own, for example to price part of an offer. Negative
// amounts count as 0, as the cast to unsigned would make them huge.
QString TDisplayMarketOffer::formatTotalValue(int Amount) const
{
    return multiString(static_cast<std::uint64_t>(std::max(Amount, 0)) * m_Row.piecePrice);
}

bool isDubiousMarketOffer(const TMarketOffer &offer, const TMarketStatistics &sellStatistics)
{
    // Days without transactions say nothing about the price and are not counted.
    const auto days = std::count_if(sellStatistics.days.begin(), sellStatistics.days.end(),
        [](const TMarketStatisticsForOneDay &day) { return day.transactions != 0; });
    const std::uint32_t count = sellStatistics.transactionCount;
    // Judges only from 10 transactions spread over at least 5 trading days; with less the average
    // is too weak and the offer is not marked.
    if (count <= 9 || days <= 4)
        return false;
    const auto average = static_cast<std::uint64_t>(
        std::trunc(static_cast<double>(sellStatistics.totalPrice) / static_cast<double>(count)));
    if (average == 0)
        return false;
    // Sell offers are marked when too dear, buy offers when too cheap, by a quarter of the
    // average. At an average of 1,000 that means selling from 1,250 up or buying at 750 and below.
    // The quarter is an integer division, so an average of 10 gives 2 and the bounds 12 and 8.
    return offer.offerType == SELL ? offer.piecePrice >= average + average / 4
                                   : offer.piecePrice <= average - average / 4;
}

QList<QObject *> makeDisplayMarketOffers(const std::vector<TMarketOffer> &offers,
    std::vector<TDisplayMarketOfferPointer> &owned, const TMarketStorage *pStorage,
    const appearances::TAppearancesManager *pAppearances, std::uint64_t totalGold)
{
    // The deleter calls deleteLater, so the old rows live on until the event loop deletes them.
    // This comes before the check below, so old rows are also released when no new ones can be
    // made.
    owned.clear();
    QList<QObject *> rows;
    if (!pStorage || !pAppearances)
        return rows;
    const TMarketStatistics &statistics = pStorage->getItemDetails().sellStatistics;
    for (const TMarketOffer &offer : offers) {
        TDisplayMarketOffer::TRow row;
        row.terminationTimestamp = offer.terminationTimestamp;
        row.uniqueIdentifier = offer.terminationTimestampUniqueIdentifier;
        row.bidder = offer.bidder;
        // For a type the manager does not know the name stays empty, but the row is still made.
        if (pAppearances->hasAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECT, offer.objectTypeId)) {
            row.itemName =
                pAppearances->getAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECT, offer.objectTypeId)
                    .m_Name;
        }
        row.amount = offer.amount;
        row.piecePrice = offer.piecePrice;
        row.endsAtTime = shared::formatTimestampWithSeconds(offer.terminationTimestamp);
        row.status = statusText(offer);
        row.maximumAcceptAmount = maximumAcceptAmount(offer, *pStorage, totalGold);
        row.dubious = isDubiousMarketOffer(offer, statistics);
        // The offer's tier counts only with its flag set, matching the choice in
        // maximumAcceptAmount.
        row.tier = offer.hasTier ? offer.tier : 0;
        owned.emplace_back(new TDisplayMarketOffer(std::move(row)));
        // The list holds plain pointers and owns nothing; they are valid as long as `owned` keeps
        // the rows. Growth of `owned` moves the smart pointers, not the rows, so pointers added
        // earlier stay good.
        rows.append(owned.back().get());
    }
    return rows;
}

} // namespace dravo::market
