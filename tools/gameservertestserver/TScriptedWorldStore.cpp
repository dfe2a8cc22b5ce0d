// The store of the scripted world: potions (with a subcategory of mana
// potions) and cakes, a recently added cake on the home page, a search over
// every offer's name, and two pages of coin history.
#include "gameservertestserver/TScriptedWorld.h"

namespace dravo::testserver {

namespace {

using TOffer = TServerMessageWriter::TStoreOfferEntry;

// How the client asks for offers.
constexpr quint8 OpenByCategory = 2, OpenBySearch = 5;

struct TStoreShelf {
    const char *category;
    std::vector<TOffer> offers;
};

const std::vector<TStoreShelf> &storeShelves()
{
    static const std::vector<TStoreShelf> shelves {
        { "Potions", { { 3002, QStringLiteral("Health Potion"), 10 } } },
        { "Mana",
            { { 3003, QStringLiteral("Mana Potion"), 12 },
                { 3004, QStringLiteral("Great Mana Potion"), 30 } } },
        { "Cakes", { { TScriptedWorld::StoreCakeOfferID, QStringLiteral("Fresh Cake"), 5 } } },
    };
    return shelves;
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

void TScriptedWorld::writeStoreCategories(TWriter &writer) const
{
    writer.storeCategories({ { QStringLiteral("Potions"), QString() },
        { QStringLiteral("Mana"), QStringLiteral("Potions") }, { QStringLiteral("Cakes"), QString() } });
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
    } else if (openKind == OpenBySearch) {
        writer.storeOffers(QStringLiteral("Search"), offersNamed(reader.string()));
        return;
    }
    // Everything else opens the home page with the newest offer.
    writer.storeOffers(QStringLiteral("Home"), { storeShelves().back().offers.front() });
}

void TScriptedWorld::writeStoreHistory(quint32 page, TWriter &writer) const
{
    constexpr quint32 Pages = 2;
    constexpr quint32 FirstTime = 1718000000;
    if (page >= Pages)
        return;
    std::vector<TServerMessageWriter::TStoreHistoryEntry> entries;
    if (page == 0) {
        entries = { { 2, FirstTime + 60, -5, QStringLiteral("Fresh Cake") },
            { 1, FirstTime, 250, QStringLiteral("Coins bought") } };
    } else {
        entries = { { 0, FirstTime - 60, -30, QStringLiteral("Great Mana Potion") } };
    }
    writer.storeTransactionHistory(page, Pages, entries);
}

} // namespace dravo::testserver
