/*
 * Turns the NPC trade data of the appearance types around, from objects listing their traders to a
 * map from trader name to object ids.
 */
#include "game/trader/TTraderStorage.h"

#include "appearances/types/TAppearanceType.h"

namespace dravo::game {

TTraderStorage::~TTraderStorage() = default;

void TTraderStorage::addTraders(const std::vector<appearances::TAppearanceType> &appearanceTypes)
{
    for (const appearances::TAppearanceType &type : appearanceTypes) {
        if (!type.m_pNpcTradeData)
            continue;
        for (const appearances::TNpcTradeData &npcTrade : *type.m_pNpcTradeData) {
            if (npcTrade.m_BuyPrice == 0)
                continue;
            // The trader's entry arises here, so a name with no buy price at all never enters the
            // map. The set absorbs repeated ids.
            m_ObjectsBoughtByTrader[npcTrade.m_NpcName].insert(static_cast<std::uint16_t>(type.m_ID));
        }
    }
}

std::set<std::uint16_t> TTraderStorage::getObjectsBoughtBy(const QString &traderName) const
{
    const auto trader = m_ObjectsBoughtByTrader.find(traderName);
    // Hands out a copy, which later additions do not change.
    return trader == m_ObjectsBoughtByTrader.end() ? std::set<std::uint16_t>() : trader->second;
}

} // namespace dravo::game
