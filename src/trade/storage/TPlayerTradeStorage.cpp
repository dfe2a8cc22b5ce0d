/*
 * Holds both sides of a player trade and signals after the new state is in place.
 */
#include "trade/storage/TPlayerTradeStorage.h"

namespace dravo::trade {

void TPlayerTradeStorage::clear()
{
    m_OwnName.clear();
    m_CounterOfferName.clear();
    m_OwnOffer.clear();
    m_CounterOffer.clear();
}

void TPlayerTradeStorage::setOwnOffer(const QString &name, const TOffer &objects)
{
    clear();
    m_OwnName = name;
    m_OwnOffer = objects;
    emit ownOfferChanged();
    // The counter side has changed as well: clear() emptied it and sends no signal itself.
    emit counterOfferChanged();
}

void TPlayerTradeStorage::setCounterOffer(const QString &name, const TOffer &objects)
{
    m_CounterOfferName = name;
    m_CounterOffer = objects;
    emit counterOfferChanged();
}

} // namespace dravo::trade
