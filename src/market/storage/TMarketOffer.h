#pragma once

#include "store/values/StoreRecords.h"

#include <QMetaType>
#include <QString>

#include <cstdint>
#include <limits>
#include <vector>

namespace dravo::market {

// Coins the player could move to another character; the store feeds the
// market with them since they are traded there like an object.
using store::TStoreCredits;
using TActiveOfferCount = std::uint16_t;

enum EMarketOfferType : std::int32_t {
    BUY = 0,
    SELL = 1,
};

enum EMarketOfferState : std::int32_t {
    ACTIVE = 0,
    CANCELLED = 1,
    EXPIRED = 2,
    ACCEPTED = 3,
};

// One offer; the end time and its counter name it.
struct TMarketOffer {
    std::uint32_t terminationTimestamp = 0;
    std::uint32_t terminationTimestampUniqueIdentifier = 0;
    EMarketOfferType offerType = BUY;
    std::uint16_t objectTypeId = 0;
    std::uint8_t hasTier = 0;
    std::uint8_t tier = 0;
    std::int32_t amount = 0;
    std::uint64_t piecePrice = 0;
    EMarketOfferState state = ACTIVE;
    QString bidder;

    bool isSameOffer(const TMarketOffer &other) const
    {
        return terminationTimestamp == other.terminationTimestamp &&
            terminationTimestampUniqueIdentifier == other.terminationTimestampUniqueIdentifier;
    }
    std::uint64_t identity() const
    {
        return (std::uint64_t { terminationTimestamp } << 32) | terminationTimestampUniqueIdentifier;
    }
};

// Buy offers before sell offers; the best price first, then the earliest end.
bool marketOfferLessThan(const TMarketOffer &left, const TMarketOffer &right);

struct TMarketOfferList {
    std::vector<TMarketOffer> buyOffers;
    std::vector<TMarketOffer> sellOffers;
};

struct TMarketStatisticsForOneDay {
    std::uint32_t transactions = 0;
    std::uint64_t totalPrice = 0;
    std::uint64_t lowestPrice = 0;
    std::uint64_t highestPrice = 0;
};

struct TMarketStatistics {
    std::vector<TMarketStatisticsForOneDay> days;
    std::uint32_t transactionCount = 0;
    std::uint64_t totalPrice = 0;
    std::uint64_t highestPrice = 0;
    std::uint64_t lowestPrice = std::numeric_limits<std::uint64_t>::max();

    // Sums the days up; without days, or without a lowest price among them,
    // both extremes read 0.
    static TMarketStatistics fromDays(std::vector<TMarketStatisticsForOneDay> days);
};

struct TMarketItemDetails {
    enum ETextField {
        Armor,
        Attack,
        Capacity,
        Defence,
        Description,
        ExpiresAfter,
        Protection,
        MinimumLevel,
        MinimumMagicLevel,
        Vocations,
        Spell,
        SkillBoost,
        Charges,
        WeaponType,
        Weight,
        Augments,
        ImbuementSlots,
        MagicShieldCapacity,
        Cleave,
        DamageReflection,
        MaximumRangeBonus,
        Classification,
        Tier,
        TextFieldCount
    };

    std::uint16_t objectTypeId = 0;
    std::uint8_t hasTier = 0;
    std::uint8_t tier = 0;
    std::vector<QString> texts = std::vector<QString>(TextFieldCount);
    TMarketStatistics buyStatistics;
    TMarketStatistics sellStatistics;

    const QString &text(ETextField field) const { return texts[static_cast<std::size_t>(field)]; }
};

} // namespace dravo::market

Q_DECLARE_METATYPE(dravo::market::TMarketOfferList)
Q_DECLARE_METATYPE(dravo::market::TMarketItemDetails)
