#pragma once

#include "cyclopedia/staticdata/TMonsterRaceID.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <vector>

namespace dravo::cyclopedia {

// One creature the character tracks, with its kill progress.
struct TCreatureTrackerEntry {
    TMonsterRaceID raceId = 0;
    QString name;
    std::uint32_t currentKills = 0;
    std::uint16_t killsForDetails1 = 0;
    std::uint16_t killsForDetails2 = 0;
    std::uint16_t killsForDetails3 = 0;
    bool fullyUnlocked = false;
    // Filled by the tracker widget for bosses.
    std::uint32_t cooldownEnd = 0;
    bool hasCooldown = false;
};

// The monsters and bosses the character tracks, each list as the server
// last sent it.
class TCreatureTrackerStorage : public QObject {
    Q_OBJECT

public:
    // The server tracks at most this many creatures of each kind.
    static constexpr std::size_t TrackingLimit = 50;

    TCreatureTrackerStorage() = default;

    const std::vector<TCreatureTrackerEntry> &getTrackedMonsters() const { return m_trackedMonsters; }
    const std::vector<TCreatureTrackerEntry> &getTrackedBosses() const { return m_trackedBosses; }
    bool isMonsterTracked(TMonsterRaceID raceId) const;
    bool canTrackMoreMonsters() const { return m_trackedMonsters.size() < TrackingLimit; }
    bool canTrackMoreBosses() const { return m_trackedBosses.size() < TrackingLimit; }

    // Each emits its list's two signals, also when nothing changed.
    void setTrackedMonsters(std::vector<TCreatureTrackerEntry> entries);
    void setTrackedBosses(std::vector<TCreatureTrackerEntry> entries);

signals:
    void trackedMonstersChanged();
    void canTrackMoreMonstersChanged();
    void trackedBossesChanged();
    void canTrackMoreBossesChanged();

private:
    std::vector<TCreatureTrackerEntry> m_trackedMonsters;
    std::vector<TCreatureTrackerEntry> m_trackedBosses;
};

} // namespace dravo::cyclopedia
