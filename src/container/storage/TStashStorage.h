#pragma once

#include "container/storage/TObjectCountStorage.h"

#include <cstdint>

namespace dravo::container {

// The content of the character's supply stash as the server last sent it, by
// type (always tier 0), and how many depot stash slots are still free.
class TStashStorage : public TObjectCountStorage {
    Q_OBJECT

public:
    // The free-slot count of a stash without a size limit.
    static constexpr std::uint16_t UnlimitedDepotStashSlots = 0xFFFF;

    TStashStorage() = default;

    virtual void setRemainingDepotStashSlots(std::uint16_t freeSlots);
    virtual std::uint16_t getRemainingDepotStashSlots() const { return m_RemainingDepotStashSlots; }
    virtual bool hasUnlimitedDepotStashSlots() const
    {
        return m_RemainingDepotStashSlots == UnlimitedDepotStashSlots;
    }

signals:
    void remainingDepotStashSlotsChanged();

private:
    std::uint16_t m_RemainingDepotStashSlots = 0;
};

} // namespace dravo::container
