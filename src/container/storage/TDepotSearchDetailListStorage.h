#pragma once

#include "container/storage/TObjectCountStorage.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace dravo::appearances {
class TAppearanceInstance;
}

namespace dravo::container {

// The depot search's last detail list: for the object type the player picked,
// the matching objects in the depot and in the inbox, each list with the
// server's total, and the counts of the type in the supply stash.
class TDepotSearchDetailListStorage : public QObject {
    Q_OBJECT

public:
    using TObjects = std::vector<std::shared_ptr<appearances::TAppearanceInstance>>;

    TDepotSearchDetailListStorage() = default;

    // Announced every time, also when it was empty already.
    virtual void clearDetailList();
    // Announced every time; the stash counts announce themselves only when they differ.
    virtual void setDetailList(std::uint16_t typeID, std::optional<std::uint8_t> tier, TObjects depotObjects,
        std::uint32_t depotObjectCount, TObjects inboxObjects, std::uint32_t inboxObjectCount,
        const TObjectCountStorage::TObjectCounts &stashObjectCounts);
    virtual std::uint16_t getTypeID() const { return m_TypeID; }
    virtual TObjects getDepotObjects() const { return m_DepotObjects; }
    virtual std::uint32_t getDepotObjectCount() const { return m_DepotObjectCount; }
    virtual TObjects getInboxObjects() const { return m_InboxObjects; }
    virtual std::uint32_t getInboxObjectCount() const { return m_InboxObjectCount; }
    virtual const TObjectCountStorage::TObjectCounts &getStashObjectCounts() const
    {
        return m_pStashObjectCounts->getObjectCounts();
    }
    virtual const std::shared_ptr<TObjectCountStorage> &getStashObjectCountStorage() const
    {
        return m_pStashObjectCounts;
    }
    virtual std::size_t getNumberOfStashEntries() const { return getStashObjectCounts().size(); }
    // The has-tier flag in the low byte, the tier in the high byte.
    virtual std::uint16_t getTier() const;

signals:
    void detailListChanged();

private:
    std::uint16_t m_TypeID = 0;
    std::optional<std::uint8_t> m_Tier;
    TObjects m_DepotObjects;
    std::uint32_t m_DepotObjectCount = 0;
    TObjects m_InboxObjects;
    std::uint32_t m_InboxObjectCount = 0;
    std::shared_ptr<TObjectCountStorage> m_pStashObjectCounts = std::make_shared<TObjectCountStorage>();
};

} // namespace dravo::container
