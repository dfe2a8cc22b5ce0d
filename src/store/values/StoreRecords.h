#pragma once

#include "input/gameactions/TStoreOpenParameters.h"
#include "store/values/StoreServiceTypes.h"

#include <QMetaType>
#include <QString>

#include <cstdint>
#include <vector>

namespace dravo::store {

// An amount of store coins.
using TStoreCredits = std::int64_t;
// The description text of one offer, as the server sends it.
using TStoreOfferDescription = QString;

enum class EStoreHighlightState : std::int32_t { None = 0, New = 1, Sale = 2, Timed = 3 };
// Transferable coins may be given to another character; prices in them are
// checked against the confirmed balance.
enum class EStoreCurrency : std::int32_t { Coins = 0, TransferableCoins = 1, TournamentCoins = 2 };
enum class EStoreVisualisationType : std::int32_t {
    ImageIdentifier = 0,
    Mount = 1,
    Outfit = 2,
    Object = 3,
    BothGenderOutfits = 4
};
enum class EStoreTransactionType : std::int32_t { Regular = 0, Gift = 1, Refund = 2 };
// 0 stands for "no order given" where an operation takes an order.
enum class EStoreSortOrder : std::int32_t { None = 0, Popularity = 1, Name = 2, Newest = 3 };
enum class EStoreTryOnType : std::int32_t { Nothing = 0, Outfit = 1, Mount = 2 };

struct TStoreBalance {
    TStoreCredits total = 0;
    // The transferable coins.
    TStoreCredits confirmed = 0;
    TStoreCredits reserved = 0;
    bool valid = false;

    // The reserved amount takes no part: a balance that only moves coins
    // between reserved and free is not news to the player.
    bool operator==(const TStoreBalance &other) const
    {
        return total == other.total && confirmed == other.confirmed && valid == other.valid;
    }
    bool operator!=(const TStoreBalance &other) const { return !(*this == other); }
};

struct TStoreVisualisation {
    EStoreVisualisationType type = EStoreVisualisationType::ImageIdentifier;
    QString imageIdentifier;
    std::uint16_t appearanceTypeID = 0;
    std::uint8_t headColor = 0;
    std::uint8_t torsoColor = 0;
    std::uint8_t legsColor = 0;
    std::uint8_t detailColor = 0;
    bool addon1 = false;
    bool addon2 = false;
    std::uint16_t maleAppearanceTypeID = 0;
    std::uint16_t femaleAppearanceTypeID = 0;
    // 1 male, 2 female.
    std::int32_t genderToShow = 1;
};

// One part of a bundle offer.
struct TStoreProduct {
    QString name;
    TStoreVisualisation visualisation;
};

struct TStoreOfferQuantityConfiguration {
    TOfferID offerID = 0;
    std::int32_t quantity = 0;
    std::uint32_t price = 0;
    // The price before a reduction; 0 unless the quantity is on sale.
    std::uint32_t basePrice = 0;
    EStoreHighlightState highlightState = EStoreHighlightState::None;
    std::vector<QString> disabledReasons;
    // Unix seconds; 0 when no end is known.
    std::uint32_t saleEndTime = 0;
    bool canBeBought = true;
    EStoreCurrency currency = EStoreCurrency::Coins;
};

struct TStoreOffer {
    QString name;
    // The first quantity identifies the offer.
    std::vector<TStoreOfferQuantityConfiguration> quantities;
    TStoreVisualisation visualisation;
    EStoreTryOnType tryOnType = EStoreTryOnType::Nothing;
    QString filterTag;
    std::uint32_t popularity = 0;
    std::uint32_t newness = 0;
    std::vector<TStoreProduct> products;
    bool needsUserConfiguration = false;
};

struct TStoreCategory {
    // Names identify categories.
    QString name;
    EStoreHighlightState highlightState = EStoreHighlightState::None;
    // The first one is the category's icon.
    std::vector<QString> imageIdentifiers;
    std::vector<TStoreCategory> subcategories;
    QString parentName;
};

struct TStoreFeaturedOffer {
    // The banner's file name below the store image base URL.
    QString imageName;
    TStoreOpenParameters openParameters;
};

struct TStoreTransactionHistoryEntry {
    std::int32_t transactionID = 0;
    std::uint32_t time = 0;
    EStoreTransactionType type = EStoreTransactionType::Regular;
    // Negative for spending.
    std::int64_t amount = 0;
    QString description;
    EStoreCurrency currency = EStoreCurrency::Coins;
    bool detailsAvailable = false;
};

struct TStoreTransactionHistory {
    std::int32_t currentPage = 0;
    std::int32_t numberOfPages = 0;
    std::vector<TStoreTransactionHistoryEntry> entries;
};

struct TStoreChildTransaction {
    std::uint32_t time = 0;
    QString description;
    // 0 coins, 1 gold.
    std::int32_t currency = 0;
    std::int64_t balanceChange = 0;
};

// A single transaction fills the first block, a multi transaction the second.
struct TStoreTransactionDetails {
    std::uint32_t transactionID = 0;
    // 0 single, 1 multi.
    std::int32_t transactionType = 0;
    std::uint32_t time = 0;
    QString description;
    QString characterName;
    std::int64_t coinBalanceChange = 0;
    std::uint64_t piecePrice = 0;
    std::int64_t goldBalanceChange = 0;
    QString multiCharacterName;
    std::uint32_t totalCoins = 0;
    std::uint32_t soldCoins = 0;
    std::uint32_t coinsRemainingInMarket = 0;
    std::uint64_t multiPiecePrice = 0;
    std::uint64_t receivedGold = 0;
    std::vector<TStoreChildTransaction> childTransactions;
};

} // namespace dravo::store

Q_DECLARE_METATYPE(dravo::store::TStoreOpenParameters)
