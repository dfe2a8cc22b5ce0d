// The market's history in the scripted world: every trade the player made
// there and every offer the player took back, with how it ended.
#include "gameservertestserver/TScriptedWorld.h"

namespace dravo::testserver {

namespace {

constexpr quint8 History = 1;
// When the history's entries ended; with their counter they name them.
constexpr quint32 HistoryTime = 1718100000;

} // namespace

void TScriptedWorld::recordMarketHistory(
    const TWorldDescription::TMarketOffer &offer, quint16 amount, quint8 state)
{
    TOwnMarketOffer ended { offer, HistoryTime, static_cast<quint16>(m_MarketHistory.size() + 1) };
    ended.offer.amount = amount;
    m_MarketHistory.emplace_back(ended, state);
}

void TScriptedWorld::writeMarketHistory(TWriter &writer) const
{
    std::vector<TServerMessageWriter::TMarketOffer> buyOffers, sellOffers;
    for (const auto &[ended, state] : m_MarketHistory) {
        (ended.offer.buying ? buyOffers : sellOffers)
            .push_back({ ended.timestamp, ended.counter, marketKindOf(ended.offer.typeID), ended.offer.amount,
                ended.offer.piecePrice, state, QString() });
    }
    writer.marketBrowse(History, {}, buyOffers, sellOffers);
}

} // namespace dravo::testserver
