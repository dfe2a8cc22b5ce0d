/*
 * Holds the race data that arrives in pieces and announces each stored update with a signal.
 * Setters take their lists by value and move them in, then emit, so a slot that reads the getters
 * finds the new data.
 */
#include "cyclopedia/storage/TMonsterRaceStorage.h"

#include <algorithm>

namespace dravo::cyclopedia {

void TMonsterRaceStorage::setMonsterClassificationSummary(std::vector<TMonsterClassificationSummary> summary)
{
    if (summary == m_monsterClassificationSummary)
        return;
    m_monsterClassificationSummary = std::move(summary);
    emit monsterClassificationSummaryChanged();
}

void TMonsterRaceStorage::setMonsterClassificationMonsters(
    const TMonsterClassificationID &classification, std::vector<TMonsterRace> races)
{
    // The id is stored before the signal, so a slot sees list and classification that belong
    // together. Unlike the summary, an identical list is announced again.
    m_currentClassification = classification;
    m_monsterClassificationMonsters = std::move(races);
    emit monsterClassificationMonstersChanged(m_currentClassification);
}

void TMonsterRaceStorage::mergeMonsterRaceDetails(TMonsterRace race)
{
    auto stored = std::find_if(m_monsterClassificationMonsters.begin(), m_monsterClassificationMonsters.end(),
        [&race](const TMonsterRace &candidate) { return candidate.raceId == race.raceId; });
    if (stored == m_monsterClassificationMonsters.end()) {
        m_monsterClassificationMonsters.push_back(std::move(race));
        // push_back may reallocate and invalidate iterators, so the position is taken again before
        // the signal passes a reference to the stored record.
        stored = std::prev(m_monsterClassificationMonsters.end());
    } else {
        *stored = std::move(race);
    }
    emit monsterRaceDetailsChanged(*stored);
}

void TMonsterRaceStorage::updateFullyUnlockedMonsterRaces(std::vector<TMonsterRace> races)
{
    for (TMonsterRace &race : races)
        m_fullyUnlockedMonsterRaces[race.raceId] = std::move(race);
    emit fullyUnlockedMonsterRaceInformationChanged();
}

void TMonsterRaceStorage::clearMonsterRaces()
{
    // The current classification id stays, so it can name a classification while its list is
    // empty.
    m_monsterClassificationMonsters.clear();
    m_fullyUnlockedMonsterRaces.clear();
}

} // namespace dravo::cyclopedia
