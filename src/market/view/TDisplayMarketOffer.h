#pragma once

#include "market/storage/TMarketOffer.h"

#include <QList>
#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace dravo::appearances {
class TAppearancesManager;
}

namespace dravo::market {

class TMarketStorage;

// One row of a market offer table as QML reads it; it never changes after it
// is made, the tables get new rows instead.
class TDisplayMarketOffer : public QObject {
    Q_OBJECT
    Q_PROPERTY(int terminationTimestamp READ terminationTimestamp CONSTANT)
    Q_PROPERTY(int terminationTimestampUniqueIdentifier READ terminationTimestampUniqueIdentifier CONSTANT)
    Q_PROPERTY(QString bidder READ bidder CONSTANT)
    Q_PROPERTY(QString itemName READ itemName CONSTANT)
    Q_PROPERTY(QString itemNameWithTier READ itemNameWithTier CONSTANT)
    Q_PROPERTY(QString amountText READ amountText CONSTANT)
    Q_PROPERTY(QString totalPriceText READ totalPriceText CONSTANT)
    Q_PROPERTY(QString piecePriceText READ piecePriceText CONSTANT)
    Q_PROPERTY(QString endsAtTime READ endsAtTime CONSTANT)
    Q_PROPERTY(QString auctionStatus READ auctionStatus CONSTANT)
    Q_PROPERTY(int maximumAcceptAmount READ maximumAcceptAmount CONSTANT)
    Q_PROPERTY(bool isDubious READ isDubious CONSTANT)

public:
    struct TRow {
        std::uint32_t terminationTimestamp = 0;
        std::uint32_t uniqueIdentifier = 0;
        QString bidder;
        QString itemName;
        std::int32_t amount = 0;
        std::uint64_t piecePrice = 0;
        QString endsAtTime;
        QString status;
        std::uint32_t maximumAcceptAmount = 0;
        bool dubious = false;
        std::int32_t tier = 0;
    };

    explicit TDisplayMarketOffer(TRow row);

    // The identity goes to QML as the bits of two ints and comes back the same way.
    int terminationTimestamp() const { return static_cast<int>(m_Row.terminationTimestamp); }
    int terminationTimestampUniqueIdentifier() const { return static_cast<int>(m_Row.uniqueIdentifier); }
    QString bidder() const { return m_Row.bidder; }
    QString itemName() const { return m_Row.itemName; }
    QString itemNameWithTier() const;
    QString amountText() const;
    QString totalPriceText() const;
    QString piecePriceText() const;
    QString endsAtTime() const { return m_Row.endsAtTime; }
    QString auctionStatus() const { return m_Row.status; }
    int maximumAcceptAmount() const { return static_cast<int>(m_Row.maximumAcceptAmount); }
    bool isDubious() const { return m_Row.dubious; }

    Q_INVOKABLE QString formatTotalValue(int Amount) const;

private:
    TRow m_Row;
};

// QML may still read a row while its table is being given new rows.
struct TDisplayMarketOfferDeleter {
    void operator()(TDisplayMarketOffer *pOffer) const { pOffer->deleteLater(); }
};
using TDisplayMarketOfferPointer = std::unique_ptr<TDisplayMarketOffer, TDisplayMarketOfferDeleter>;

// Whether an offer's piece price lies far from what the object usually sold
// for, by the sell statistics of its details.
bool isDubiousMarketOffer(const TMarketOffer &offer, const TMarketStatistics &sellStatistics);

// The rows of one offer vector. The previous rows in `owned` are deleted
// first; the new ones are kept there and listed for QML. Without storage or
// appearances there are no rows.
QList<QObject *> makeDisplayMarketOffers(const std::vector<TMarketOffer> &offers,
    std::vector<TDisplayMarketOfferPointer> &owned, const TMarketStorage *pStorage,
    const appearances::TAppearancesManager *pAppearances, std::uint64_t totalGold);

} // namespace dravo::market
