/*
 * Holds the tracked boss list and signals after storing, so listeners read the new bosses.
 */
#include "bossbestiary/storage/TBossTrackerStorage.h"

namespace dravo::bossbestiary {

void TBossTrackerStorage::setBossEntries(std::vector<TBossTrackingEntry> entries)
{
    if (entries.empty() && m_entries.empty())
        return;
    m_entries = std::move(entries);
    emit bossEntriesChanged();
}

} // namespace dravo::bossbestiary
