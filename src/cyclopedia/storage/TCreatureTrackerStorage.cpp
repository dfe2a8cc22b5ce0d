/*
 * Searches and replaces the tracked lists; a setter swaps in the whole list before signalling.
 */
#include "cyclopedia/storage/TCreatureTrackerStorage.h"

#include <algorithm>

namespace dravo::cyclopedia {

bool TCreatureTrackerStorage::isMonsterTracked(TMonsterRaceID raceId) const
{
    return std::any_of(m_trackedMonsters.begin(), m_trackedMonsters.end(),
        [raceId](const TCreatureTrackerEntry &entry) { return entry.raceId == raceId; });
}

void TCreatureTrackerStorage::setTrackedMonsters(std::vector<TCreatureTrackerEntry> entries)
{
    // Stored before both signals, since canTrackMoreMonsters() derives its answer from this list's
    // size: 49 entries give true, 50 give false.
    m_trackedMonsters = std::move(entries);
    emit trackedMonstersChanged();
    emit canTrackMoreMonstersChanged();
}

void TCreatureTrackerStorage::setTrackedBosses(std::vector<TCreatureTrackerEntry> entries)
{
    m_trackedBosses = std::move(entries);
    emit trackedBossesChanged();
    emit canTrackMoreBossesChanged();
}

} // namespace dravo::cyclopedia
