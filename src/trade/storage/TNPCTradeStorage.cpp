/*
 * Holds the state of a trade with a non-player character: the offers, the direction, the currency
 * with its balance, and the goods the player can sell. Setters store first and signal afterwards,
 * and except for setTraderInventory they stay silent when nothing changed. Changes in the
 * inventory, the sidebar options and the player's capacity are passed on as the storage's own
 * signals, so a view needs to watch only this object. All three sources may be null.
 */
#include "trade/storage/TNPCTradeStorage.h"

#include "config/sidebar/TSidebarOptions.h"
#include "container/storage/TInventoryContainer.h"
#include "game/player/TPlayerData.h"

#include <algorithm>

namespace dravo::trade {

TNPCTradeStorage::TNPCTradeStorage(std::shared_ptr<game::TPlayerData> pPlayerData,
    std::shared_ptr<container::TInventoryContainer> pInventoryContainer,
    std::shared_ptr<config::TSidebarOptions> pSidebarOptions)
    : m_pPlayerData(std::move(pPlayerData))
    , m_pInventoryContainer(std::move(pInventoryContainer))
    , m_pSidebarOptions(std::move(pSidebarOptions))
{
    if (m_pInventoryContainer) {
        connect(m_pInventoryContainer.get(), &container::TInventoryContainer::inventoryChanged, this,
            &TNPCTradeStorage::playerInventoryChanged);
    }
    if (m_pPlayerData)
        connect(m_pPlayerData.get(), &game::TPlayerData::playerDataChanged, this,
            &TNPCTradeStorage::onPlayerDataChanged);
    if (m_pSidebarOptions) {
        connect(m_pSidebarOptions.get(), &config::TSidebarOptions::npcTradeOptionsChanged, this,
            &TNPCTradeStorage::traderInventoryChanged);
    }
    // Gives onPlayerDataChanged a starting value to compare with, so the first unrelated player
    // change does not count as a new capacity.
    if (m_pPlayerData)
        m_FreeCapacity = m_pPlayerData->getCapacity();
    emit traderInventoryChanged();
}

void TNPCTradeStorage::setTraderInventory(const std::vector<TNPCTradeOffer> &offers)
{
    m_TraderInventory = offers;
    // Set directly and not through setTradeDirection, so that a new set of offers fires one signal
    // instead of two.
    m_TradeDirection = NPC_TRADE_DIRECTION_BUY;
    emit traderInventoryChanged();
}

std::vector<TNPCTradeOffer> TNPCTradeStorage::getTradableOffers() const
{
    const bool selling = m_TradeDirection == NPC_TRADE_DIRECTION_SELL;
    std::vector<TNPCTradeOffer> tradable;
    // A price of 0 marks an offer as not available in that direction: with buyPrice 50 and
    // sellPrice 0 it is listed for buying and left out for selling.
    std::copy_if(m_TraderInventory.begin(), m_TraderInventory.end(), std::back_inserter(tradable),
        [selling](const TNPCTradeOffer &offer) { return (selling ? offer.sellPrice : offer.buyPrice) != 0; });
    return tradable;
}

void TNPCTradeStorage::setPlayerGoods(const TPlayerGoods &goods)
{
    if (goods == m_PlayerGoods)
        return;
    m_PlayerGoods = goods;
    emit playerInventoryChanged();
}

int TNPCTradeStorage::getSellableAmount(std::uint16_t objectTypeId) const
{
    const auto found = m_PlayerGoods.find(objectTypeId);
    if (found == m_PlayerGoods.end() || !m_pSidebarOptions)
        return 0;
    const int carried = found->second;
    // If equipped items may be sold, the server's count is used in full. Otherwise the objects in
    // the inventory container are taken off: 5 carried with 2 of them equipped leaves 3, and 1
    // carried with 2 equipped would give -1 and becomes 0.
    if (m_pSidebarOptions->npcTradeOptions().allowSellingEquippedItems || !m_pInventoryContainer)
        return carried;
    // The server's goods count may lag behind the inventory: never below 0.
    return std::max(0, carried - int { m_pInventoryContainer->countObjectsOfType(objectTypeId) });
}

void TNPCTradeStorage::setTradeDirection(int direction)
{
    if (direction == m_TradeDirection)
        return;
    m_TradeDirection = direction;
    emit traderInventoryChanged();
}

void TNPCTradeStorage::setTradeCurrency(const std::optional<TTradeCurrency> &currency)
{
    if (currency == m_TradeCurrency)
        return;
    m_TradeCurrency = currency;
    emit tradeCurrencyChanged();
}

// False for an empty currency, as is isQuestFlagCurrency, so ordinary gold trade is the case where
// both are false.
bool TNPCTradeStorage::isObjectTypeCurrency() const
{
    return m_TradeCurrency && std::holds_alternative<TObjectTypeCurrency>(*m_TradeCurrency);
}

bool TNPCTradeStorage::isQuestFlagCurrency() const
{
    return m_TradeCurrency && std::holds_alternative<TQuestFlagCurrency>(*m_TradeCurrency);
}

void TNPCTradeStorage::setQuestFlagCurrencyBalance(int balance)
{
    if (balance == m_QuestFlagCurrencyBalance)
        return;
    m_QuestFlagCurrencyBalance = balance;
    emit questFlagCurrencyBalanceChanged();
}

void TNPCTradeStorage::onPlayerDataChanged()
{
    if (!m_pPlayerData)
        return;
    const std::int32_t freeCapacity = m_pPlayerData->getCapacity();
    // playerDataChanged also fires for changes that leave the capacity alone; the comparison keeps
    // those from refreshing the offers.
    if (freeCapacity == m_FreeCapacity)
        return;
    m_FreeCapacity = freeCapacity;
    // The new capacity is stored in either direction, but the offers are announced again only
    // while buying.
    if (m_TradeDirection == NPC_TRADE_DIRECTION_BUY)
        emit traderInventoryChanged();
}

} // namespace dravo::trade
