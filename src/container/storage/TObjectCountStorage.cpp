/*
 * Keeps one map of counts keyed by type and tier, replaced or cleared as a whole, with a signal
 * only on a real change. Lookups read either one key or the whole run of a type's tiers.
 */
#include "container/storage/TObjectCountStorage.h"

#include <algorithm>
#include <limits>

namespace dravo::container {

void TObjectCountStorage::setObjectCounts(const TObjectCounts &counts)
{
    // The address test spares comparing the map with itself when a caller passes back what
    // `getObjectCounts` returned.
    if (&counts == &m_Counts || counts == m_Counts)
        return;
    m_Counts = counts;
    emit objectCountsChanged();
}

void TObjectCountStorage::clearObjectCounts()
{
    if (m_Counts.empty())
        return;
    m_Counts.clear();
    emit objectCountsChanged();
}

std::uint32_t TObjectCountStorage::getObjectCount(std::uint16_t typeId) const
{
    // Summed in 64 bits and capped: two tiers of 3,000,000,000 give 4,294,967,295, where a 32-bit
    // sum would wrap to 1,705,032,704.
    std::uint64_t total = 0;
    // Keys sort by type first and tier second, so the tiers of a type lie side by side, starting
    // at tier 0 or above.
    for (auto entry = m_Counts.lower_bound({ typeId, 0 });
         entry != m_Counts.end() && entry->first.first == typeId; ++entry)
        total += entry->second;
    return static_cast<std::uint32_t>(
        std::min<std::uint64_t>(total, std::numeric_limits<std::uint32_t>::max()));
}

std::uint32_t TObjectCountStorage::getObjectCount(std::uint16_t typeId, std::uint8_t tier) const
{
    const auto found = m_Counts.find({ typeId, tier });
    return found == m_Counts.end() ? 0 : found->second;
}

} // namespace dravo::container
