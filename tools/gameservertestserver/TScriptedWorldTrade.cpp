// Trade in the scripted world: buying from and selling to non-player
// traders for gold coins, and the market with the depot's objects and the
// bank's gold.
#include "WorldObjectTypes.h"
#include "gameservertestserver/ScriptedWorldProtocol.h"
#include "gameservertestserver/TScriptedWorld.h"

#include <QDateTime>

#include <algorithm>

namespace dravo::testserver {

namespace {

namespace wo = dravo::worldobjects;

constexpr quint16 GoldCoin = 3031;
constexpr quint8 BankGoldBalance = 0;
// A trader hands out at most a full pile of a kind that piles up, else a
// hundred pieces at once.
constexpr quint16 MostPiledBoughtAtOnce = 10000, MostBoughtAtOnce = 100;
constexpr std::size_t DepotCapacity = 30;
// Prices stay low enough that a price times an amount cannot overflow.
constexpr quint64 MostPiecePrice = 1000000000;
// An offer runs thirty days. The world's own were put up a day before it
// started: they end twenty-nine days after its start, and with their counter
// that time names them.
constexpr quint32 OfferDuration = 30 * 24 * 3600;
constexpr quint32 OfferAge = 24 * 3600;
constexpr quint16 FirstOwnOfferCounter = 1000;
// Browse kinds: the player's offers, and those for one kind of object.
constexpr quint8 OwnHistory = 1, OwnOffers = 2, OneKind = 3;
// How an offer of the history ended.
constexpr quint8 CancelledState = 1, AcceptedState = 3;
// The texts of a market description; the fifth describes, the fifteenth weighs.
constexpr int MarketTexts = 23, DescriptionText = 4, WeightText = 14;

// Putting up an offer costs two percent of its whole price, rounded up, at
// least 20 and at most a million gold, paid from the bank and kept when
// the offer is cancelled.
quint64 marketFee(quint16 amount, quint64 piecePrice)
{
    const quint64 twoPercent = (piecePrice * amount * 2 + 99) / 100;
    return std::clamp<quint64>(twoPercent, 20, 1000000);
}

QString nameOf(quint16 typeID)
{
    const wo::TObjectType *pType = wo::findObjectType(typeID);
    return pType ? QLatin1String(pType->name) : QString();
}

// A kind of object as the client names it in market messages.
quint16 readMarketKind(TClientMessageReader &reader)
{
    const quint16 typeID = reader.u16();
    const wo::TObjectType *pType = wo::findObjectType(typeID);
    if (pType && pType->has(wo::Upgradeable))
        reader.u8();
    return typeID;
}

} // namespace

TServerMessageWriter::TMarketKind TScriptedWorld::marketKindOf(quint16 typeID, quint8 tier)
{
    const wo::TObjectType *pType = wo::findObjectType(typeID);
    TServerMessageWriter::TMarketKind kind { typeID, std::nullopt };
    if (pType && pType->has(wo::Upgradeable))
        kind.tier = tier;
    return kind;
}

void TScriptedWorld::openTrade(quint32 npcID, TWriter &writer)
{
    const TWorldDescription::TNpc &trader = *npc(npcID);
    m_TradePartner = npcID;
    std::vector<TServerMessageWriter::TNpcWare> wares;
    for (const TWorldDescription::TWare &ware : trader.wares) {
        const wo::TObjectType *pType = wo::findObjectType(ware.typeID);
        wares.push_back({ ware.typeID, 0, nameOf(ware.typeID), pType ? pType->weight : 0, ware.buyPrice,
            ware.sellPrice });
    }
    writer.npcOffer(trader.creature.name, GoldCoin, wares);
    writeTradeGoods(writer);
}

std::vector<std::pair<quint16, quint16>> TScriptedWorld::sellableGoods() const
{
    std::vector<std::pair<quint16, quint16>> goods;
    const TWorldDescription::TNpc *pTrader = npc(m_TradePartner);
    if (!pTrader)
        return goods;
    for (const TWorldDescription::TWare &ware : pTrader->wares) {
        if (ware.sellPrice != 0) {
            goods.emplace_back(
                ware.typeID, static_cast<quint16>(std::min<quint64>(countCarried(ware.typeID), 0xFFFF)));
        }
    }
    return goods;
}

void TScriptedWorld::writeTradeGoods(TWriter &writer)
{
    m_TradeGoodsSent = sellableGoods();
    m_TradeGoldSent = { carriedGold(), m_BankGold };
    writer.playerGoods(m_TradeGoodsSent);
    writeGoldBalances(writer);
}

void TScriptedWorld::followTradeGoods(TWriter &writer)
{
    if (npc(m_TradePartner) &&
        (sellableGoods() != m_TradeGoodsSent || std::make_pair(carriedGold(), m_BankGold) != m_TradeGoldSent))
        writeTradeGoods(writer);
}

const TWorldDescription::TWare *TScriptedWorld::tradedWare(quint16 typeID) const
{
    const TWorldDescription::TNpc *pTrader = npc(m_TradePartner);
    if (!pTrader)
        return nullptr;
    const auto ware = std::find_if(pTrader->wares.begin(), pTrader->wares.end(),
        [typeID](const TWorldDescription::TWare &offered) { return offered.typeID == typeID; });
    return ware == pTrader->wares.end() ? nullptr : &*ware;
}

void TScriptedWorld::buyFromNpc(TClientMessageReader &reader, TWriter &writer)
{
    const quint16 typeID = reader.u16();
    reader.u8(); // variant
    const quint16 count = reader.u16();
    const TWorldDescription::TWare *pWare = tradedWare(typeID);
    const wo::TObjectType *pType = wo::findObjectType(typeID);
    const quint16 mostAtOnce = pType && pType->has(wo::Cumulative) ? MostPiledBoughtAtOnce : MostBoughtAtOnce;
    if (!pWare || pWare->buyPrice == 0 || count == 0 || count > mostAtOnce) {
        refuse(QStringLiteral("Sorry, not possible."), writer);
        return;
    }
    // The carried gold pays first, the bank the rest.
    const quint64 price = quint64 { pWare->buyPrice } * count;
    const quint64 carried = carriedGold();
    if (carried + m_BankGold < price) {
        refuse(QStringLiteral("You do not have enough money."), writer);
        return;
    }
    if (!addCarried(typeID, count, writer)) {
        refuse(QStringLiteral("You do not have enough room."), writer);
        return;
    }
    const quint64 paidCarried = std::min(carried, price);
    removeCarried(GoldCoin, paidCarried, writer);
    m_BankGold -= price - paidCarried;
    writer.flat(EFlatMessage::TextMessage,
        { quint64 { LookMode },
            QStringLiteral("Bought %1x %2 for %3 gold.").arg(count).arg(nameOf(typeID)).arg(price) });
    writeTradeGoods(writer);
}

void TScriptedWorld::sellToNpc(TClientMessageReader &reader, TWriter &writer)
{
    const quint16 typeID = reader.u16();
    reader.u8(); // variant
    const quint16 count = reader.u16();
    const TWorldDescription::TWare *pWare = tradedWare(typeID);
    if (!pWare || pWare->sellPrice == 0 || count == 0 || countCarried(typeID) < count) {
        refuse(QStringLiteral("Sorry, not possible."), writer);
        return;
    }
    const quint64 price = quint64 { pWare->sellPrice } * count;
    removeCarried(typeID, count, writer);
    if (!addCarried(GoldCoin, price, writer)) {
        addCarried(typeID, count, writer);
        refuse(QStringLiteral("You do not have enough room."), writer);
        return;
    }
    writer.flat(EFlatMessage::TextMessage,
        { quint64 { LookMode },
            QStringLiteral("Sold %1x %2 for %3 gold.").arg(count).arg(nameOf(typeID)).arg(price) });
    writeTradeGoods(writer);
}

quint64 TScriptedWorld::depotCount(quint16 typeID) const
{
    quint64 count = 0;
    std::function<void(const TContainerContents &)> add = [&](const TContainerContents &contents) {
        for (const TWorldObject &object : contents.objects) {
            if (object.isPlain(typeID))
                count += object.count;
            else if (object.contents)
                add(*object.contents);
        }
    };
    add(*m_pDepot);
    return count;
}

// The coin balance comes with the market, which trades the transferable
// coins: without it, a player who has not opened the store yet would see
// the balance updating for ever.
void TScriptedWorld::enterMarket(TWriter &writer)
{
    writer.storeBalance(m_StoreCoins, m_TransferableStoreCoins);
    writeMarketEnter(writer);
    writer.resourceBalance(BankGoldBalance, static_cast<qint64>(m_BankGold));
}

// The depot's counts, each tier of a kind apart, and the number of own
// offers; a server sends them again after every trade that changes either,
// with the market still open.
void TScriptedWorld::writeMarketEnter(TWriter &writer) const
{
    std::map<std::pair<quint16, quint8>, quint64> stored;
    std::function<void(const TContainerContents &)> add = [&](const TContainerContents &contents) {
        for (const TWorldObject &object : contents.objects) {
            if (object.contents)
                add(*object.contents);
            else
                stored[{ object.typeID, object.tier }] += object.count;
        }
    };
    add(*m_pDepot);
    std::vector<std::pair<TServerMessageWriter::TMarketKind, quint16>> depotObjects;
    for (const auto &[kind, count] : stored)
        depotObjects.emplace_back(
            marketKindOf(kind.first, kind.second), static_cast<quint16>(std::min<quint64>(count, 0xFFFF)));
    writer.marketEnter(static_cast<quint8>(m_Character.ownMarketOffers.size()), depotObjects);
}

void TScriptedWorld::browseMarket(TClientMessageReader &reader, TWriter &writer)
{
    const quint8 kind = reader.u8();
    if (kind == OwnOffers) {
        writeOwnMarketOffers(writer);
        return;
    }
    if (kind == OwnHistory) {
        writeMarketHistory(writer);
        return;
    }
    if (kind != OneKind)
        return;
    const quint16 typeID = readMarketKind(reader);
    const wo::TObjectType *pType = wo::findObjectType(typeID);
    if (!pType)
        return;
    std::vector<QString> texts(MarketTexts);
    // The client ends the description with its stop.
    texts[DescriptionText] = QStringLiteral("A %1 from the village").arg(QLatin1String(pType->name));
    texts[WeightText] = QStringLiteral("%1 oz").arg(pType->weight / 100.0, 0, 'f', 2);
    writer.marketDetail(marketKindOf(typeID), texts, {}, {});
    writeMarketOffers(typeID, writer);
}

quint32 TScriptedWorld::marketOfferTime() const
{
    return m_StartTime - OfferAge + OfferDuration;
}

// An offer taken whole stays in the answer with nothing left: a client that
// still lists it from its last browse of the kind takes the answer as a
// change of that list and drops it; a client browsing anew drops it too.
void TScriptedWorld::writeMarketOffers(quint16 typeID, TWriter &writer) const
{
    std::vector<TServerMessageWriter::TMarketOffer> buyOffers, sellOffers;
    for (std::size_t i = 0; i < m_MarketOffers.size(); ++i) {
        const TWorldDescription::TMarketOffer &offer = m_MarketOffers[i];
        if (offer.typeID != typeID)
            continue;
        (offer.buying ? buyOffers : sellOffers)
            .push_back({ marketOfferTime(), static_cast<quint16>(i + 1), marketKindOf(typeID), offer.amount,
                offer.piecePrice, 0, offer.trader });
    }
    for (const TOwnMarketOffer &own : m_Character.ownMarketOffers) {
        if (own.offer.typeID == typeID) {
            (own.offer.buying ? buyOffers : sellOffers)
                .push_back({ own.timestamp, own.counter, marketKindOf(typeID), own.offer.amount,
                    own.offer.piecePrice, 0, creature(playerID()).name });
        }
    }
    writer.marketBrowse(OneKind, marketKindOf(typeID), buyOffers, sellOffers);
}

// An offer that ended is named with nothing left: a client that lists the
// own offers takes the answer as a change of its list, which drops it.
void TScriptedWorld::writeOwnMarketOffers(TWriter &writer, const TOwnMarketOffer *pEnded) const
{
    std::vector<TServerMessageWriter::TMarketOffer> buyOffers, sellOffers;
    const auto add = [&](const TOwnMarketOffer &own, quint16 amount) {
        (own.offer.buying ? buyOffers : sellOffers)
            .push_back({ own.timestamp, own.counter, marketKindOf(own.offer.typeID), amount,
                own.offer.piecePrice, 0, QString() });
    };
    for (const TOwnMarketOffer &own : m_Character.ownMarketOffers)
        add(own, own.offer.amount);
    if (pEnded)
        add(*pEnded, 0);
    writer.marketBrowse(OwnOffers, {}, buyOffers, sellOffers);
}

void TScriptedWorld::createMarketOffer(TClientMessageReader &reader, TWriter &writer)
{
    const bool buying = reader.u8() == 0;
    const quint16 typeID = readMarketKind(reader);
    const quint16 amount = reader.u16();
    const quint64 piecePrice = reader.u64();
    const auto answer = [&](const QString &text) {
        writer.flat(EFlatMessage::TextMessage, { quint64 { MarketAnswerMode }, text });
    };
    if (amount == 0 || piecePrice == 0 || piecePrice > MostPiecePrice || !wo::findObjectType(typeID)) {
        answer(QStringLiteral("This offer cannot be made."));
        return;
    }
    const quint64 fee = marketFee(amount, piecePrice);
    const quint64 owed = fee + (buying ? piecePrice * amount : 0);
    if (m_BankGold < owed) {
        answer(QStringLiteral("You do not have enough gold in the bank."));
        return;
    }
    if (!buying && depotCount(typeID) < amount) {
        answer(QStringLiteral("Your depot does not hold enough of these."));
        return;
    }
    m_BankGold -= owed;
    if (!buying) {
        quint64 count = amount;
        takeOutOf(m_pDepot, typeID, count, writer);
    }
    m_Character.ownMarketOffers.push_back({ { buying, typeID, amount, piecePrice, creature(playerID()).name },
        static_cast<quint32>(QDateTime::currentSecsSinceEpoch()) + OfferDuration,
        static_cast<quint16>(FirstOwnOfferCounter + m_NextOfferCounter++) });
    answer(QStringLiteral("Your offer has been created."));
    writer.resourceBalance(BankGoldBalance, static_cast<qint64>(m_BankGold));
    writeMarketEnter(writer);
    writeMarketOffers(typeID, writer);
}

void TScriptedWorld::acceptMarketOffer(TClientMessageReader &reader, TWriter &writer)
{
    const quint32 timestamp = reader.u32();
    const quint16 counter = reader.u16();
    const quint16 amount = reader.u16();
    const auto answer = [&](const QString &text) {
        writer.flat(EFlatMessage::TextMessage, { quint64 { MarketAnswerMode }, text });
    };
    if (timestamp != marketOfferTime() || counter == 0 || counter > m_MarketOffers.size()) {
        answer(QStringLiteral("This offer is gone."));
        return;
    }
    TWorldDescription::TMarketOffer &offer = m_MarketOffers[counter - 1];
    if (amount == 0 || amount > offer.amount) {
        answer(QStringLiteral("This offer is gone."));
        return;
    }
    const quint64 price = offer.piecePrice * amount;
    if (offer.buying) {
        // Someone buys: the player sells from the depot.
        if (depotCount(offer.typeID) < amount) {
            answer(QStringLiteral("Your depot does not hold enough of these."));
            return;
        }
        quint64 count = amount;
        takeOutOf(m_pDepot, offer.typeID, count, writer);
        m_BankGold += price;
    } else {
        if (m_BankGold < price) {
            answer(QStringLiteral("You do not have enough gold in the bank."));
            return;
        }
        if (!giveInto(m_pDepot, DepotCapacity, offer.typeID, amount, writer)) {
            answer(QStringLiteral("Your depot is full."));
            return;
        }
        m_BankGold -= price;
    }
    offer.amount = static_cast<quint16>(offer.amount - amount);
    // In the player's history the trade stands on the player's side.
    TWorldDescription::TMarketOffer taken = offer;
    taken.buying = !offer.buying;
    recordMarketHistory(taken, amount, AcceptedState);
    answer(QStringLiteral("The offer has been accepted."));
    writer.resourceBalance(BankGoldBalance, static_cast<qint64>(m_BankGold));
    writeMarketEnter(writer);
    writeMarketOffers(offer.typeID, writer);
}

void TScriptedWorld::cancelMarketOffer(TClientMessageReader &reader, TWriter &writer)
{
    const quint32 timestamp = reader.u32();
    const quint16 counter = reader.u16();
    const auto own = std::find_if(m_Character.ownMarketOffers.begin(), m_Character.ownMarketOffers.end(),
        [&](const TOwnMarketOffer &offer) {
            return offer.timestamp == timestamp && offer.counter == counter;
        });
    if (own == m_Character.ownMarketOffers.end())
        return;
    if (!own->offer.buying &&
        !giveInto(m_pDepot, DepotCapacity, own->offer.typeID, own->offer.amount, writer)) {
        writer.flat(EFlatMessage::TextMessage,
            { quint64 { MarketAnswerMode }, QStringLiteral("Your depot is full.") });
        return;
    }
    if (own->offer.buying)
        m_BankGold += own->offer.piecePrice * own->offer.amount;
    recordMarketHistory(own->offer, own->offer.amount, CancelledState);
    const TOwnMarketOffer cancelled = *own;
    m_Character.ownMarketOffers.erase(own);
    writer.flat(EFlatMessage::TextMessage,
        { quint64 { MarketAnswerMode }, QStringLiteral("Your offer has been cancelled.") });
    writer.resourceBalance(BankGoldBalance, static_cast<qint64>(m_BankGold));
    writeMarketEnter(writer);
    writeOwnMarketOffers(writer, &cancelled);
}

void TScriptedWorld::writeMarketStatistics(TWriter &writer) const
{
    // The average piece price of the offers, bought and sold, of each kind.
    std::map<quint16, std::pair<quint64, quint64>> sums;
    for (const TWorldDescription::TMarketOffer &offer : m_MarketOffers) {
        auto &[total, count] = sums[offer.typeID];
        total += offer.piecePrice;
        ++count;
    }
    std::vector<std::pair<TServerMessageWriter::TMarketKind, quint64>> prices;
    for (const auto &[typeID, sum] : sums)
        prices.emplace_back(marketKindOf(typeID), sum.first / sum.second);
    writer.marketStatistics(prices);
}

} // namespace dravo::testserver
