/*
 * Keeps the auction data in separate parts, each replaced and announced on its own, so that a view
 * can refresh just the part named by the signal. Values are assigned before the signal, and
 * setting equal data announces it again.
 */
#include "trade/storage/TCharacterTradeStorage.h"

namespace dravo::trade {

void TCharacterTradeStorage::setCharacterData(const TCharacterTradeCharacterData &data)
{
    m_CharacterData = data;
    emit infoUpdated(ECharacterTradeDataType::BaseData);
}

void TCharacterTradeStorage::setHighlightItems(const QList<TCharacterTradeItem> &items)
{
    m_HighlightItems = items;
    emit infoUpdated(ECharacterTradeDataType::HighlightItems);
}

void TCharacterTradeStorage::setStoreItems(const QList<TCharacterTradeItem> &items)
{
    m_StoreItems = items;
    emit infoUpdated(ECharacterTradeDataType::StoreItems);
}

void TCharacterTradeStorage::setTextualHighlights(const QList<TCharacterTradeHighlightCategory> &categories)
{
    m_TextualHighlights = categories;
    emit infoUpdated(ECharacterTradeDataType::TextualHighlights);
}

// Lines and fee share one signal, so both are stored before it fires.
void TCharacterTradeStorage::setSummary(const QList<QString> &lines, std::uint16_t fee)
{
    m_SummaryLines = lines;
    m_AuctionFee = fee;
    emit infoUpdated(ECharacterTradeDataType::Summary);
}

} // namespace dravo::trade
