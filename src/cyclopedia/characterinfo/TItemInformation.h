#pragma once

#include <QString>

#include <cstdint>

namespace dravo::cyclopedia {

// One line of the item summary of the character information: an object type
// and tier with the amounts the character keeps in five places.
struct TItemInformation {
    std::uint16_t m_TypeID = 0;
    bool m_HasTier = false;
    // 0 without a tier.
    std::uint8_t m_Tier = 0;
    QString m_Name;
    // 1 (cheap) to 5 (most valuable).
    std::int32_t m_LootValueClass = 0;
    std::uint32_t m_InventoryAmount = 0;
    std::uint32_t m_DepotAmount = 0;
    std::uint32_t m_StashAmount = 0;
    std::uint32_t m_InboxAmount = 0;
    std::uint32_t m_StoreInboxAmount = 0;

    bool operator==(const TItemInformation &other) const
    {
        return m_TypeID == other.m_TypeID && m_HasTier == other.m_HasTier && m_Tier == other.m_Tier &&
            m_Name == other.m_Name && m_LootValueClass == other.m_LootValueClass &&
            m_InventoryAmount == other.m_InventoryAmount && m_DepotAmount == other.m_DepotAmount &&
            m_StashAmount == other.m_StashAmount && m_InboxAmount == other.m_InboxAmount &&
            m_StoreInboxAmount == other.m_StoreInboxAmount;
    }
};

} // namespace dravo::cyclopedia
