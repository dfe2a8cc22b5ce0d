// The store's categories, offers, coin history, balance and purchase answers.
#include "gameservertestserver/TServerMessageWriter.h"

#include <algorithm>

namespace dravo::testserver {

namespace {

// The first byte of each of the store's messages.
enum EStoreOpcode : quint8 {
    TransactionDetails = 203,
    CreditBalance = 223,
    StoreError = 224,
    StoreCategories = 251,
    StoreOffers = 252,
    TransactionHistory = 253,
    StoreSuccess = 254,
    OfferDescription = 234
};

constexpr quint8 CoinCurrency = 0, TransferableCoinCurrency = 1;
constexpr quint8 NoHighlight = 0;
// The kinds of an offer's picture on the wire.
constexpr quint8 ImageVisualisation = 0, ObjectVisualisation = 1, OutfitVisualisation = 2,
                 MountVisualisation = 3;
constexpr quint8 NoTryOn = 0;
constexpr quint8 RegularTransaction = 0, GiftTransaction = 1;
constexpr quint8 NoFeaturedOffers = 0;
constexpr quint8 OpenCategory = 2;
constexpr quint8 SecondsPerFeaturedOffer = 5;

} // namespace

// An icon is announced by a flag byte, so a category without one sends 0 and no string at all.
void TServerMessageWriter::storeCategories(const std::vector<TStoreCategoryEntry> &categories)
{
    u8(StoreCategories);
    u16(static_cast<quint16>(categories.size()));
    for (const TStoreCategoryEntry &category : categories) {
        string16(category.name);
        u8(NoHighlight);
        u8(category.icon.isEmpty() ? 0 : 1);
        if (!category.icon.isEmpty())
            untaggedString16(category.icon);
        string16(category.parent);
    }
}

// The parts come in a fixed order: the page's name and sorting, the list of reasons, the offers,
// and a tail that depends on the name. The reasons have to be collected before any offer is
// written, because the offers refer to them by index.
void TServerMessageWriter::storeOffers(const QString &category, const std::vector<TStoreOfferEntry> &offers,
    const QString &banner, const QString &bannerCategory, quint32 preselectedOfferID)
{
    u8(StoreOffers);
    // The home page's and the search's names are words of the protocol:
    // what follows depends on them.
    const bool home = category == QLatin1String("Home");
    const bool search = category == QLatin1String("Search");
    // The comparison is exact, so "home" in small letters would be sent as an ordinary category
    // and get no tail.
    if (home || search)
        untaggedString16(category);
    else
        string16(category);
    u32(preselectedOfferID);
    u8(0); // sorted by popularity
    u8(0); // no filter tags
    string16(QString());
    // The message lists each reason once; a disabled offer names its own by
    // its place in the list.
    std::vector<QString> reasons;
    // Offers with the reasons "A", none, "B" and "A" give the list "A", "B", and the disabled ones
    // then refer to 0, 1 and 0. The order is that of first appearance.
    for (const TStoreOfferEntry &offer : offers) {
        if (!offer.disabledReason.isEmpty() &&
            std::find(reasons.begin(), reasons.end(), offer.disabledReason) == reasons.end())
            reasons.push_back(offer.disabledReason);
    }
    u16(static_cast<quint16>(reasons.size()));
    for (const QString &reason : reasons)
        string16(reason);
    u16(static_cast<quint16>(offers.size()));
    for (const TStoreOfferEntry &offer : offers) {
        string16(offer.name);
        u8(1);
        u32(offer.offerID);
        u16(1);
        u32(offer.price);
        u8(CoinCurrency);
        if (offer.disabledReason.isEmpty()) {
            u8(0);
        } else {
            u8(1);
            u8(1);
            // The search cannot miss, since the loop above has put every reason that is not empty
            // into the list.
            u16(static_cast<quint16>(
                std::find(reasons.begin(), reasons.end(), offer.disabledReason) - reasons.begin()));
        }
        u8(NoHighlight);
        // Each kind of picture has its own fields after the kind byte: an image sends a file name,
        // an object or a mount a type id, an outfit a type id and four colours. A new kind needs
        // its own case here, or the reader loses its place in the message.
        switch (offer.picture) {
        case TStoreOfferEntry::OfferImage:
            u8(ImageVisualisation);
            // The name is made from the id, so offer 7 shows offer-7.png.
            untaggedString16(QStringLiteral("offer-%1.png").arg(offer.offerID));
            break;
        case TStoreOfferEntry::ObjectPicture:
            u8(ObjectVisualisation);
            u16(offer.appearanceTypeID);
            break;
        case TStoreOfferEntry::MountPicture:
            u8(MountVisualisation);
            u16(offer.appearanceTypeID);
            break;
        case TStoreOfferEntry::OutfitPicture:
            // In its own colours: none tinted.
            u8(OutfitVisualisation);
            u16(offer.appearanceTypeID);
            for (int colour = 0; colour < 4; ++colour)
                u8(0);
            break;
        }
        u8(NoTryOn);
        string16(QString());
        u16(0); // popularity
        // The id doubles as the newness, so an offer with a higher id gets a higher value here.
        u32(offer.offerID); // newness
        u8(offer.needsConfiguration);
        u16(0); // no products of a bundle
    }
    // Only the two special pages have a tail; for any other category the message ends with the
    // last offer.
    if (home) {
        if (banner.isEmpty()) {
            u8(NoFeaturedOffers);
        } else {
            u8(1);
            untaggedString16(banner);
            u8(OpenCategory);
            string16(bannerCategory);
            string16(QString()); // no filter
            u8(0);
            u8(0);
        }
        // This goes out with or without a banner, as the last byte of the home page.
        u8(SecondsPerFeaturedOffer);
    } else if (search) {
        u8(0); // no more results
    }
}

void TServerMessageWriter::storeTransactionHistory(
    quint32 page, quint32 pages, const std::vector<TStoreHistoryEntry> &entries)
{
    u8(TransactionHistory);
    u32(page);
    u32(pages);
    u8(static_cast<quint8>(entries.size()));
    for (const TStoreHistoryEntry &entry : entries) {
        u32(entry.transactionID);
        u32(entry.time);
        // The gift flag decides both the kind of the transaction and, two fields on, the coins it
        // is counted in.
        u8(entry.gift ? GiftTransaction : RegularTransaction);
        // A negative amount keeps its bit pattern: -250 is sent as 4294967046, which reads as -250
        // again in a signed 32-bit number.
        u32(static_cast<quint32>(entry.amount));
        u8(entry.gift ? TransferableCoinCurrency : CoinCurrency);
        string16(entry.description);
        u8(entry.hasDetails);
    }
}

// Both amounts are sent as the caller gives them; the transferable coins are not taken off the
// total.
void TServerMessageWriter::storeBalance(qint32 total, qint32 transferable)
{
    u8(CreditBalance);
    u8(1); // known
    u32(static_cast<quint32>(total));
    u32(static_cast<quint32>(transferable));
    u32(0); // nothing reserved
}

void TServerMessageWriter::storeOfferDescription(quint32 offerID, const QString &text)
{
    u8(OfferDescription);
    u32(offerID);
    string16(text);
}

// The layout is the same as that of storeError; only the opcode tells success from failure, and
// the kind is passed on as it is.
void TServerMessageWriter::storeSuccess(quint8 kind, const QString &text)
{
    u8(StoreSuccess);
    u8(kind);
    string16(text);
}

void TServerMessageWriter::storeError(quint8 kind, const QString &text)
{
    u8(StoreError);
    u8(kind);
    string16(text);
}

// The coins take 32 bits but the price and the gold 64. A negative change of gold is sent as its
// two's complement in 64 bits.
void TServerMessageWriter::storeTransactionDetails(const TStoreCoinPurchase &purchase)
{
    constexpr quint8 SingleTransaction = 0;
    u8(TransactionDetails);
    u32(purchase.transactionID);
    u8(SingleTransaction);
    u32(purchase.time);
    string16(purchase.description);
    string16(purchase.characterName);
    u32(static_cast<quint32>(purchase.coins));
    u64(purchase.piecePrice);
    u64(static_cast<quint64>(purchase.goldChange));
}

} // namespace dravo::testserver
