#pragma once

#include "cyclopedia/storage/TMonsterRace.h"

#include <QObject>

#include <map>
#include <vector>

namespace dravo::cyclopedia {

// The bestiary's monster races and what the character knows of them: the
// classification overview, the races of the classification last asked for
// (with the details asked for since), and the races that can carry a bonus
// effect.
class TMonsterRaceStorage : public QObject {
    Q_OBJECT

public:
    TMonsterRaceStorage() = default;

    const std::vector<TMonsterClassificationSummary> &getMonsterClassificationSummary() const
    {
        return m_monsterClassificationSummary;
    }
    const TMonsterClassificationID &getCurrentClassification() const { return m_currentClassification; }
    const std::vector<TMonsterRace> &getMonsterClassificationMonsters() const
    {
        return m_monsterClassificationMonsters;
    }
    const std::map<TMonsterRaceID, TMonsterRace> &getFullyUnlockedMonsterRaces() const
    {
        return m_fullyUnlockedMonsterRaces;
    }

    // Emits only when the summary differs from the stored one.
    void setMonsterClassificationSummary(std::vector<TMonsterClassificationSummary> summary);
    void setMonsterClassificationMonsters(
        const TMonsterClassificationID &classification, std::vector<TMonsterRace> races);
    // Replaces the first race of the list with the same id, or appends it.
    void mergeMonsterRaceDetails(TMonsterRace race);
    // Each record replaces the stored one of its race; the others stay.
    void updateFullyUnlockedMonsterRaces(std::vector<TMonsterRace> races);
    // Forgets the classification's races and the races that can carry a
    // bonus effect, without a signal; the overview stays.
    void clearMonsterRaces();

signals:
    void monsterClassificationSummaryChanged();
    void monsterClassificationMonstersChanged(
        const dravo::cyclopedia::TMonsterClassificationID &MonsterClassificationID);
    void monsterRaceDetailsChanged(const dravo::cyclopedia::TMonsterRace &ChangedRace);
    void fullyUnlockedMonsterRaceInformationChanged();

private:
    std::vector<TMonsterClassificationSummary> m_monsterClassificationSummary;
    TMonsterClassificationID m_currentClassification;
    std::vector<TMonsterRace> m_monsterClassificationMonsters;
    std::map<TMonsterRaceID, TMonsterRace> m_fullyUnlockedMonsterRaces;
};

} // namespace dravo::cyclopedia
