/*
 * Stores the free-slot count and signals only when the value differs from the stored one, which
 * starts at 0.
 */
#include "container/storage/TStashStorage.h"

namespace dravo::container {

void TStashStorage::setRemainingDepotStashSlots(std::uint16_t freeSlots)
{
    if (freeSlots == m_RemainingDepotStashSlots)
        return;
    m_RemainingDepotStashSlots = freeSlots;
    emit remainingDepotStashSlotsChanged();
}

} // namespace dravo::container
