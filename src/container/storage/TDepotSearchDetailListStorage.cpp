/*
 * Holds one detail list at a time, which is replaced or cleared as a whole and then announced by a
 * single signal.
 */
#include "container/storage/TDepotSearchDetailListStorage.h"

namespace dravo::container {

void TDepotSearchDetailListStorage::clearDetailList()
{
    m_TypeID = 0;
    m_Tier.reset();
    m_DepotObjects.clear();
    m_DepotObjectCount = 0;
    m_InboxObjects.clear();
    m_InboxObjectCount = 0;
    m_pStashObjectCounts->clearObjectCounts();
    emit detailListChanged();
}

void TDepotSearchDetailListStorage::setDetailList(std::uint16_t typeID, std::optional<std::uint8_t> tier,
    TObjects depotObjects, std::uint32_t depotObjectCount, TObjects inboxObjects,
    std::uint32_t inboxObjectCount, const TObjectCountStorage::TObjectCounts &stashObjectCounts)
{
    m_TypeID = typeID;
    m_Tier = tier;
    m_DepotObjects = std::move(depotObjects);
    m_DepotObjectCount = depotObjectCount;
    m_InboxObjects = std::move(inboxObjects);
    m_InboxObjectCount = inboxObjectCount;
    // Comes after the other fields because the stash counts send their own signal, and a listener
    // to it may already read the rest of the new list.
    m_pStashObjectCounts->setObjectCounts(stashObjectCounts);
    emit detailListChanged();
}

std::uint16_t TDepotSearchDetailListStorage::getTier() const
{
    // Tier 3 gives 0x0301, which is 769. Tier 0 gives 1 and a missing tier gives 0, so the two
    // stay distinct.
    return m_Tier ? static_cast<std::uint16_t>(1U | (std::uint16_t { *m_Tier } << 8)) : 0;
}

} // namespace dravo::container
