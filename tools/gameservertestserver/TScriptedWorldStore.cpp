// The store of the scripted world: potions (with a subcategory of mana
// potions and a crate too dear for the account), cakes, a wolf to ride and
// an exalted core, pictured as the mount and the object they are, a recently
// added cake on the home page, a search over every offer's name, each offer
// opened on its category's page, a line of description for each offer, a
// coin history that lists the purchases and gifts made in this world before
// the account's older entries, purchases paid from the account's coins and
// coins given to the village's other player.
#include "gameservertestserver/TScriptedWorld.h"

#include <algorithm>

namespace dravo::testserver {

namespace {

using TOffer = TServerMessageWriter::TStoreOfferEntry;

// The history's entry of coins bought on the market, the one with details.
constexpr quint32 CoinsBoughtTransactionID = 1;
// The coins were bought ten days before the world started.
constexpr quint32 FirstTransactionAge = 10 * 24 * 3600;
// The older history's mana potions, one a week: with the three entries
// after the world's own, one more than the client's page of 26 holds.
constexpr quint32 OlderWeeklyPurchases = 24;

// How the client asks for offers.
constexpr quint8 OpenByCategory = 2, OpenByOfferID = 4, OpenBySearch = 5;

struct TStoreShelf {
    const char *category;
    std::vector<TOffer> offers;
};

const std::vector<TStoreShelf> &storeShelves()
{
    static const std::vector<TStoreShelf> shelves {
        // The crate costs more coins than the account holds at login.
        { "Potions",
            { { 3002, QStringLiteral("Health Potion"), 10 },
                { 3005, QStringLiteral("Potion Crate"), 400 } } },
        { "Mana",
            { { 3003, QStringLiteral("Mana Potion"), 12 },
                { 3004, QStringLiteral("Great Mana Potion"), 30 } } },
        { "Cakes", { { TScriptedWorld::StoreCakeOfferID, QStringLiteral("Fresh Cake"), 5 } } },
        { "Mounts",
            { { TScriptedWorld::StoreMountOfferID, QStringLiteral("Grey Wolf"), 80, false,
                TOffer::MountPicture, TScriptedWorld::StoreMountLookType } } },
        { "Extras",
            { { TScriptedWorld::StoreObjectOfferID, QStringLiteral("Exalted Core"), 15, false,
                TOffer::ObjectPicture, TScriptedWorld::StoreObjectTypeID } } },
        { "Services",
            { { TScriptedWorld::WorldTransferOfferID, QStringLiteral("Character World Transfer"), 60, true },
                { TScriptedWorld::MainCharacterOfferID, QStringLiteral("Main Character Change"), 20,
                    true } } },
    };
    return shelves;
}

const TOffer *offerWithID(quint32 offerID)
{
    for (const TStoreShelf &shelf : storeShelves()) {
        for (const TOffer &offer : shelf.offers) {
            if (offer.offerID == offerID)
                return &offer;
        }
    }
    return nullptr;
}

std::vector<TOffer> offersNamed(const QString &text)
{
    std::vector<TOffer> found;
    for (const TStoreShelf &shelf : storeShelves()) {
        for (const TOffer &offer : shelf.offers) {
            if (offer.name.contains(text, Qt::CaseInsensitive))
                found.push_back(offer);
        }
    }
    return found;
}

} // namespace

QStringList TScriptedWorld::storePictures()
{
    QStringList pictures { QStringLiteral("category-potions.png"), QStringLiteral("category-cakes.png") };
    for (const TStoreShelf &shelf : storeShelves()) {
        for (const TOffer &offer : shelf.offers) {
            if (offer.picture == TOffer::OfferImage)
                pictures << QStringLiteral("offer-%1.png").arg(offer.offerID);
        }
    }
    return pictures;
}

void TScriptedWorld::writeStoreCategories(TWriter &writer) const
{
    writer.storeBalance(m_StoreCoins, m_TransferableStoreCoins);
    writer.storeCategories({ { QStringLiteral("Potions"), QString(), QStringLiteral("category-potions.png") },
        { QStringLiteral("Mana"), QStringLiteral("Potions") },
        { QStringLiteral("Cakes"), QString(), QStringLiteral("category-cakes.png") },
        { QStringLiteral("Mounts"), QString() }, { QStringLiteral("Extras"), QString() },
        { QStringLiteral("Services"), QString() } });
}

void TScriptedWorld::writeStoreOffers(TClientMessageReader &reader, TWriter &writer) const
{
    const quint8 openKind = reader.u8();
    if (openKind == OpenByCategory) {
        const QString category = reader.string();
        for (const TStoreShelf &shelf : storeShelves()) {
            if (category == QLatin1String(shelf.category)) {
                writer.storeOffers(category, shelf.offers);
                return;
            }
        }
    } else if (openKind == OpenByOfferID) {
        // An offer opens the category that holds it, the offer chosen.
        const quint32 offerID = reader.u32();
        for (const TStoreShelf &shelf : storeShelves()) {
            for (const TOffer &offer : shelf.offers) {
                if (offer.offerID == offerID) {
                    writer.storeOffers(QLatin1String(shelf.category), shelf.offers, {}, {}, offerID);
                    return;
                }
            }
        }
    } else if (openKind == OpenBySearch) {
        writer.storeOffers(QStringLiteral("Search"), offersNamed(reader.string()));
        return;
    }
    // Everything else opens the home page with the newest offer, the cake,
    // and the banner of the cakes.
    writer.storeOffers(QStringLiteral("Home"), { *offerWithID(StoreCakeOfferID) }, QLatin1String(StoreBanner),
        QStringLiteral("Cakes"));
}

// Every offer has a description of one line; an unknown offer has none.
void TScriptedWorld::writeStoreOfferDescription(quint32 offerID, TWriter &writer) const
{
    if (const TOffer *pOffer = offerWithID(offerID))
        writer.storeOfferDescription(
            offerID, QStringLiteral("%1, straight from the village's store.").arg(pOffer->name));
}

void TScriptedWorld::writeStoreHistory(quint32 page, quint8 entriesPerPage, TWriter &writer) const
{
    const quint32 firstTime = m_StartTime - FirstTransactionAge;
    // What the player bought and gave in this world comes first, newest first, before the account's older
    // history: a cake, the coins bought on the market, and a mana potion every week before them.
    std::vector<TServerMessageWriter::TStoreHistoryEntry> entries(
        m_StoreTransactions.rbegin(), m_StoreTransactions.rend());
    entries.insert(entries.end(),
        { { 2, firstTime + 60, -5, QStringLiteral("Fresh Cake") },
            { CoinsBoughtTransactionID, firstTime, 250, QStringLiteral("Coins bought"), true },
            { 0, firstTime - 60, -30, QStringLiteral("Great Mana Potion") } });
    constexpr quint32 Week = 7 * 24 * 3600;
    for (quint32 week = 1; week <= OlderWeeklyPurchases; ++week)
        entries.push_back({ 2 + week, firstTime - week * Week, -12, QStringLiteral("Mana Potion") });
    const std::size_t perPage = std::max<std::size_t>(entriesPerPage, 1);
    const auto pages = static_cast<quint32>((entries.size() + perPage - 1) / perPage);
    if (page >= pages)
        return;
    const auto first = entries.cbegin() + static_cast<std::ptrdiff_t>(page * perPage);
    const auto last = page + 1 < pages ? first + static_cast<std::ptrdiff_t>(perPage) : entries.cend();
    writer.storeTransactionHistory(page, pages, { first, last });
}

void TScriptedWorld::buyStoreOffer(TClientMessageReader &reader, TWriter &writer)
{
    constexpr quint8 PurchaseRefused = 0;
    constexpr quint8 Purchased = 0;
    constexpr quint8 RegularPurchase = 0;
    constexpr quint8 WorldTransferPurchase = 2;
    constexpr quint8 MainCharacterPurchase = 4;
    const TOffer *pOffer = offerWithID(reader.u32());
    if (!pOffer) {
        writer.storeError(PurchaseRefused, QStringLiteral("This offer is no longer available."));
        return;
    }
    const quint8 kind = reader.u8();
    QString choice;
    if (pOffer->needsConfiguration) {
        // A service is sold only with the player's answer to the server's question.
        if (kind == RegularPurchase) {
            if (pOffer->offerID == WorldTransferOfferID)
                writeTransferWorlds(writer);
            else
                writeMainCharacterCandidates(writer);
            return;
        }
        if (kind != WorldTransferPurchase && kind != MainCharacterPurchase) {
            writer.storeError(PurchaseRefused, QStringLiteral("This service needs your choice."));
            return;
        }
        choice = QStringLiteral(" (%1)").arg(reader.string());
    }
    const auto price = static_cast<qint32>(pOffer->price);
    if (price > m_StoreCoins) {
        writer.storeError(PurchaseRefused, QStringLiteral("You do not have enough coins."));
        return;
    }
    m_StoreCoins -= price;
    m_StoreTransactions.push_back(
        { 0, static_cast<quint32>(QDateTime::currentSecsSinceEpoch()), -price, pOffer->name + choice });
    // Coins that may be given away are spent last.
    m_TransferableStoreCoins = std::min(m_TransferableStoreCoins, m_StoreCoins);
    writer.storeBalance(m_StoreCoins, m_TransferableStoreCoins);
    // The server's line ends in a break the client must not show.
    writer.storeSuccess(Purchased,
        QStringLiteral("You have bought %1%2 for %3 coins. It waits in your inbox.\n")
            .arg(pOffer->name, choice)
            .arg(price));
}

void TScriptedWorld::transferStoreCoins(TClientMessageReader &reader, TWriter &writer)
{
    constexpr quint8 TransferRefused = 3;
    constexpr quint8 Transferred = 1;
    const QString recipient = reader.string();
    const auto amount = static_cast<qint32>(reader.u32());
    if (recipient.compare(QLatin1String(StoreCoinRecipient), Qt::CaseInsensitive) != 0) {
        writer.storeError(TransferRefused, QStringLiteral("There is no character named %1.").arg(recipient));
        return;
    }
    if (amount <= 0 || amount > m_TransferableStoreCoins || amount % StoreCoinPacketSize != 0) {
        writer.storeError(TransferRefused, QStringLiteral("You cannot transfer %1 coins.").arg(amount));
        return;
    }
    m_StoreCoins -= amount;
    m_TransferableStoreCoins -= amount;
    m_StoreTransactions.push_back({ 0, static_cast<quint32>(QDateTime::currentSecsSinceEpoch()), -amount,
        QStringLiteral("%1 coins given to %2").arg(amount).arg(QLatin1String(StoreCoinRecipient)), false,
        true });
    writer.storeBalance(m_StoreCoins, m_TransferableStoreCoins);
    writer.storeSuccess(Transferred,
        QStringLiteral("You have transferred %1 coins to %2.")
            .arg(amount)
            .arg(QLatin1String(StoreCoinRecipient)));
}

void TScriptedWorld::writeStoreTransactionDetails(quint32 transactionID, TWriter &writer) const
{
    // The other entries have no details to tell.
    if (transactionID != CoinsBoughtTransactionID)
        return;
    writer.storeTransactionDetails({ CoinsBoughtTransactionID, m_StartTime - FirstTransactionAge,
        QStringLiteral("Coins bought on the market"), creature(PlayerID).name, 250, 120, -30000 });
}

} // namespace dravo::testserver
