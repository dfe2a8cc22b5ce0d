// The store of the scripted world: potions (with a subcategory of mana
// potions and a crate too dear for the account), cakes, a wolf to ride, a
// noble's outfit and an exalted core, pictured as the mount, the outfit and
// the object they are, and a chair for a house; a recently added cake on the
// home page, a search over every offer's name, each offer opened on its
// category's page, a line of description for each offer, a coin history
// that lists the purchases and gifts made in this world before the
// account's older entries, purchases paid from the account's coins and coins
// given to the village's other player. What is bought arrives where the
// client shows it: objects in the store inbox, the wolf among the mounts,
// the outfit among the outfits, the core among the forge's cores; a main
// character change makes the chosen character the account's main one. A
// mount or an outfit the character owns is listed as one she cannot buy,
// with the reason, and is not sold to her twice.
#include "WorldObjectTypes.h"
#include "gameservertestserver/TScriptedWorld.h"

#include <QJsonObject>

#include <algorithm>
#include <iterator>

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

// What a purchase brings: objects into the store inbox, a mount, a core for
// the forge, or a service that does what the player chose.
struct TStoreGoods {
    enum EKind { InboxObjects, Mount, Outfit, ForgeCore, WorldTransfer, MainCharacterChange };
    EKind kind = InboxObjects;
    const char *objectType = "";
    quint16 count = 1;
    // Furniture for a house: the store summary lists it among the house
    // items, unlike potions and cakes, which are used up.
    bool houseItem = false;
};

struct TShelfOffer {
    TOffer offer;
    TStoreGoods goods;
};

struct TStoreShelf {
    const char *category;
    std::vector<TShelfOffer> offers;

    std::vector<TOffer> wireOffers() const
    {
        std::vector<TOffer> wire;
        for (const TShelfOffer &entry : offers)
            wire.push_back(entry.offer);
        return wire;
    }
};

TStoreGoods inboxObjects(const char *objectType, quint16 count = 1)
{
    return { TStoreGoods::InboxObjects, objectType, count };
}

TStoreGoods houseItem(const char *objectType)
{
    return { TStoreGoods::InboxObjects, objectType, 1, true };
}

const std::vector<TStoreShelf> &storeShelves()
{
    static const std::vector<TStoreShelf> shelves {
        // The crate costs more coins than the account holds at login.
        { "Potions",
            { { { 3002, QStringLiteral("Health Potion"), 10 }, inboxObjects("health potion") },
                { { 3005, QStringLiteral("Potion Crate"), 400 }, inboxObjects("health potion", 20) } } },
        { "Mana",
            { { { 3003, QStringLiteral("Mana Potion"), 12 }, inboxObjects("mana potion") },
                { { 3004, QStringLiteral("Great Mana Potion"), 30 }, inboxObjects("great mana potion") } } },
        { "Cakes",
            { { { TScriptedWorld::StoreCakeOfferID, QStringLiteral("Fresh Cake"), 5 },
                inboxObjects("fresh cake") } } },
        { "Mounts",
            { { { TScriptedWorld::StoreMountOfferID, QStringLiteral("Grey Wolf"), 80, false,
                    TOffer::MountPicture, TScriptedWorld::StoreMountLookType },
                { TStoreGoods::Mount } } } },
        { "Outfits",
            { { { TScriptedWorld::StoreOutfitOfferID, QStringLiteral("Noble Outfit"), 50, false,
                    TOffer::OutfitPicture, TScriptedWorld::StoreOutfitLookType },
                { TStoreGoods::Outfit } } } },
        { "Extras",
            { { { TScriptedWorld::StoreObjectOfferID, QStringLiteral("Exalted Core"), 15, false,
                    TOffer::ObjectPicture, TScriptedWorld::StoreObjectTypeID },
                  { TStoreGoods::ForgeCore } },
                { { TScriptedWorld::StoreHouseItemOfferID, QStringLiteral("Wooden Chair"), 25 },
                    houseItem("chair") } } },
        { "Services",
            { { { TScriptedWorld::WorldTransferOfferID, QStringLiteral("Character World Transfer"), 60,
                    true },
                  { TStoreGoods::WorldTransfer } },
                { { TScriptedWorld::MainCharacterOfferID, QStringLiteral("Main Character Change"), 20, true },
                    { TStoreGoods::MainCharacterChange } } } },
    };
    return shelves;
}

const TShelfOffer *offerWithID(quint32 offerID)
{
    for (const TStoreShelf &shelf : storeShelves()) {
        for (const TShelfOffer &entry : shelf.offers) {
            if (entry.offer.offerID == offerID)
                return &entry;
        }
    }
    return nullptr;
}

std::vector<TOffer> offersNamed(const QString &text)
{
    std::vector<TOffer> found;
    for (const TStoreShelf &shelf : storeShelves()) {
        for (const TShelfOffer &entry : shelf.offers) {
            if (entry.offer.name.contains(text, Qt::CaseInsensitive))
                found.push_back(entry.offer);
        }
    }
    return found;
}

} // namespace

std::vector<TScriptedWorld::TStorePicture> TScriptedWorld::storePictures()
{
    // Each category's icon shows one of its goods.
    std::vector<TStorePicture> pictures { { QStringLiteral("category-potions.png"), "health potion" },
        { QStringLiteral("category-cakes.png"), "fresh cake" } };
    for (const TStoreShelf &shelf : storeShelves()) {
        for (const TShelfOffer &entry : shelf.offers) {
            if (entry.offer.picture != TOffer::OfferImage)
                continue;
            const QString key = QStringLiteral("offer-%1.png").arg(entry.offer.offerID);
            // Many of an object show as a heap of three.
            if (entry.goods.kind == TStoreGoods::InboxObjects)
                pictures.push_back(
                    { key, entry.goods.objectType, entry.goods.count > 1 ? quint16(3) : quint16(1) });
            else
                pictures.push_back({ key, "", 1, entry.offer.offerID });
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
        { QStringLiteral("Mounts"), QString() }, { QStringLiteral("Outfits"), QString() },
        { QStringLiteral("Extras"), QString() }, { QStringLiteral("Services"), QString() } });
}

void TScriptedWorld::writeStoreOffers(TClientMessageReader &reader, TWriter &writer) const
{
    // Each list says which of its offers the character may not buy.
    const auto forSale = [this](std::vector<TOffer> offers) {
        for (TOffer &offer : offers)
            offer.disabledReason = storeOfferRefusal(offer.offerID);
        return offers;
    };
    const quint8 openKind = reader.u8();
    if (openKind == OpenByCategory) {
        const QString category = reader.string();
        for (const TStoreShelf &shelf : storeShelves()) {
            if (category == QLatin1String(shelf.category)) {
                writer.storeOffers(category, forSale(shelf.wireOffers()));
                return;
            }
        }
    } else if (openKind == OpenByOfferID) {
        // An offer opens the category that holds it, the offer chosen.
        const quint32 offerID = reader.u32();
        for (const TStoreShelf &shelf : storeShelves()) {
            for (const TShelfOffer &entry : shelf.offers) {
                if (entry.offer.offerID == offerID) {
                    writer.storeOffers(
                        QLatin1String(shelf.category), forSale(shelf.wireOffers()), {}, {}, offerID);
                    return;
                }
            }
        }
    } else if (openKind == OpenBySearch) {
        writer.storeOffers(QStringLiteral("Search"), forSale(offersNamed(reader.string())));
        return;
    }
    // Everything else opens the home page with the newest offer, the cake,
    // and the banner of the cakes.
    writer.storeOffers(QStringLiteral("Home"), forSale({ offerWithID(StoreCakeOfferID)->offer }),
        QLatin1String(StoreBanner), QStringLiteral("Cakes"));
}

QString TScriptedWorld::storeOfferRefusal(quint32 offerID) const
{
    const TShelfOffer *pEntry = offerWithID(offerID);
    if (!pEntry)
        return {};
    const auto owns = [pEntry](const std::vector<std::pair<quint16, QString>> &bought) {
        return std::any_of(bought.begin(), bought.end(),
            [pEntry](const auto &owned) { return owned.first == pEntry->offer.appearanceTypeID; });
    };
    if (pEntry->goods.kind == TStoreGoods::Mount && owns(m_Character.boughtMounts))
        return QStringLiteral("You already own this mount.");
    if (pEntry->goods.kind == TStoreGoods::Outfit && owns(m_Character.boughtOutfits))
        return QStringLiteral("You already own this outfit.");
    return {};
}

// Every offer has a description of one line; an unknown offer has none.
void TScriptedWorld::writeStoreOfferDescription(quint32 offerID, TWriter &writer) const
{
    if (const TShelfOffer *pEntry = offerWithID(offerID))
        writer.storeOfferDescription(
            offerID, QStringLiteral("%1, straight from the village's store.").arg(pEntry->offer.name));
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
    const quint32 offerID = reader.u32();
    const TShelfOffer *pEntry = offerWithID(offerID);
    if (!pEntry) {
        writer.storeError(PurchaseRefused, QStringLiteral("This offer is no longer available."));
        return;
    }
    // A client that offers it anyway is refused, and the coins stay.
    if (const QString refusal = storeOfferRefusal(offerID); !refusal.isEmpty()) {
        writer.storeError(PurchaseRefused, refusal);
        return;
    }
    const TOffer &offer = pEntry->offer;
    const TStoreGoods &goods = pEntry->goods;
    const quint8 kind = reader.u8();
    QString choice;
    if (offer.needsConfiguration) {
        // A service is sold only with the player's answer to the server's question.
        if (kind == RegularPurchase) {
            if (goods.kind == TStoreGoods::WorldTransfer)
                writeTransferWorlds(writer);
            else
                writeMainCharacterCandidates(writer);
            return;
        }
        const quint8 expected =
            goods.kind == TStoreGoods::WorldTransfer ? WorldTransferPurchase : MainCharacterPurchase;
        if (kind != expected) {
            writer.storeError(PurchaseRefused, QStringLiteral("This service needs your choice."));
            return;
        }
        choice = reader.string();
    }
    const auto price = static_cast<qint32>(offer.price);
    if (price > m_StoreCoins) {
        writer.storeError(PurchaseRefused, QStringLiteral("You do not have enough coins."));
        return;
    }
    QString arrival;
    switch (goods.kind) {
    case TStoreGoods::InboxObjects: {
        const quint16 typeID = TWorldObject::named(QLatin1String(goods.objectType)).typeID;
        TWorldObject &inbox = storeInbox(writer);
        if (!giveInto(inbox.contents, inbox.type()->capacity, typeID, goods.count, writer)) {
            writer.storeError(PurchaseRefused, QStringLiteral("Your store inbox is full."));
            return;
        }
        if (goods.houseItem) {
            auto &[name, bought] = m_Character.boughtHouseItems[typeID];
            name = offer.name;
            bought += goods.count;
        }
        arrival =
            QStringLiteral("It waits in your store inbox, which the envelope above your inventory opens.");
        break;
    }
    case TStoreGoods::Mount:
        m_Character.boughtMounts.emplace_back(offer.appearanceTypeID, offer.name);
        arrival = QStringLiteral("Ride it: it is among the mounts of your outfit.");
        break;
    case TStoreGoods::Outfit:
        m_Character.boughtOutfits.emplace_back(offer.appearanceTypeID, QStringLiteral("Noble"));
        arrival = QStringLiteral("Wear it: it is among your outfits.");
        break;
    case TStoreGoods::ForgeCore:
        ++m_Character.forge.cores;
        writeForgeBalances(writer);
        arrival = QStringLiteral("The exaltation forge counts it among your cores.");
        break;
    case TStoreGoods::WorldTransfer:
        // The demonstration has no other world to go to.
        writer.storeError(PurchaseRefused,
            QStringLiteral("%1 takes no transfers in this demonstration: %2 stays on %3, and your coins "
                           "are not spent.")
                .arg(choice, creature(playerID()).name, QLatin1String(WorldName)));
        return;
    case TStoreGoods::MainCharacterChange:
        if (!becomesMainCharacter(choice)) {
            writer.storeError(
                PurchaseRefused, QStringLiteral("%1 cannot become your main character.").arg(choice));
            return;
        }
        arrival = QStringLiteral("%1 is now your main character.").arg(choice);
        break;
    }
    const QString bought = choice.isEmpty() ? offer.name : QStringLiteral("%1 (%2)").arg(offer.name, choice);
    m_StoreCoins -= price;
    m_StoreTransactions.push_back(
        { 0, static_cast<quint32>(QDateTime::currentSecsSinceEpoch()), -price, bought });
    // Coins that may be given away are spent last.
    m_TransferableStoreCoins = std::min(m_TransferableStoreCoins, m_StoreCoins);
    writer.storeBalance(m_StoreCoins, m_TransferableStoreCoins);
    // The server's line ends in a break the client must not show.
    writer.storeSuccess(Purchased,
        QStringLiteral("You have bought %1 for %2 coins. %3\n").arg(offer.name).arg(price).arg(arrival));
}

void TScriptedWorld::setAccountCharacters(const QJsonArray &characters, const QJsonArray &worlds)
{
    std::map<int, QString> worldNames;
    for (const QJsonValue &world : worlds)
        worldNames[world[QLatin1String("id")].toInt()] = world[QLatin1String("name")].toString();
    m_AccountCharacters.clear();
    m_MainCharacter.clear();
    for (const QJsonValue &character : characters) {
        const QString name = character[QLatin1String("name")].toString();
        m_AccountCharacters.push_back({ name, worldNames[character[QLatin1String("worldid")].toInt()],
            character[QLatin1String("vocation")].toString(),
            static_cast<quint16>(character[QLatin1String("level")].toInt()) });
        if (character[QLatin1String("ismaincharacter")].toBool())
            m_MainCharacter = name;
    }
}

void TScriptedWorld::writeMainCharacterCandidates(TWriter &writer) const
{
    std::vector<TServerMessageWriter::TMainCharacterCandidate> candidates;
    std::copy_if(m_AccountCharacters.begin(), m_AccountCharacters.end(), std::back_inserter(candidates),
        [this](const auto &character) { return character.name != m_MainCharacter; });
    writer.mainCharacterPurchaseData(MainCharacterOfferID, candidates);
}

bool TScriptedWorld::becomesMainCharacter(const QString &name)
{
    const bool candidate = name != m_MainCharacter &&
        std::any_of(m_AccountCharacters.begin(), m_AccountCharacters.end(),
            [&name](const auto &character) { return character.name == name; });
    if (candidate)
        m_MainCharacter = name;
    return candidate;
}

TWorldObject &TScriptedWorld::storeInbox(TWriter &writer)
{
    const auto [slot, made] =
        m_Character.inventory.try_emplace(StoreInboxSlot, TWorldObject::named(QStringLiteral("store inbox")));
    if (made)
        writer.setInventory(StoreInboxSlot, slot->second.typeID, slot->second.details());
    return slot->second;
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
        QStringLiteral("Coins bought on the market"), creature(playerID()).name, 250, 120, -30000 });
}

} // namespace dravo::testserver
