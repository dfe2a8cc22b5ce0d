// The market's history in the scripted world: every trade the player made
// there and every offer the player took back, with how it ended.
#include "gameservertestserver/TScriptedWorld.h"

namespace dravo::testserver {

namespace {

constexpr quint8 History = 1;

} // namespace

void TScriptedWorld::recordMarketHistory(
    const TWorldDescription::TMarketOffer &offer, quint16 amount, quint8 state)
{
    // An entry ends when it is recorded; with its counter that time names it.
    TOwnMarketOffer ended { offer, static_cast<quint32>(QDateTime::currentSecsSinceEpoch()),
        static_cast<quint16>(m_Character.marketHistory.size() + 1) };
    ended.offer.amount = amount;
    m_Character.marketHistory.emplace_back(ended, state);
}

void TScriptedWorld::writeMarketHistory(TWriter &writer) const
{
    std::vector<TServerMessageWriter::TMarketOffer> buyOffers, sellOffers;
    for (const auto &[ended, state] : m_Character.marketHistory) {
        (ended.offer.buying ? buyOffers : sellOffers)
            .push_back({ ended.timestamp, ended.counter, marketKindOf(ended.offer.typeID), ended.offer.amount,
                ended.offer.piecePrice, state, QString() });
    }
    writer.marketBrowse(History, {}, buyOffers, sellOffers);
}

} // namespace dravo::testserver
