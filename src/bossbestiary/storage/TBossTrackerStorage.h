#pragma once

#include "appearances/instances/TOutfitConfiguration.h"
#include "cyclopedia/staticdata/TMonsterRaceID.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <vector>

namespace dravo::bossbestiary {

// The look a tracked boss is drawn with, taken from its race.
struct TBossTrackingOutfit {
    // The larger of the race's look type and object type.
    std::uint16_t outfitID = 0;
    appearances::TOutfitConfiguration configuration;
    bool isObjectOutfit = false;

    friend bool operator==(const TBossTrackingOutfit &a, const TBossTrackingOutfit &b)
    {
        return a.outfitID == b.outfitID && a.configuration == b.configuration &&
            a.isObjectOutfit == b.isObjectOutfit;
    }
};

// One boss the character tracks.
struct TBossTrackingEntry {
    cyclopedia::TMonsterRaceID raceId = 0;
    QString name;
    TBossTrackingOutfit outfit;
    // When the boss can be fought again, in whole seconds of the session clock.
    std::uint32_t cooldownEnd = 0;
};

// The bosses the character tracks, in the server's order.
class TBossTrackerStorage : public QObject {
    Q_OBJECT

public:
    TBossTrackerStorage() = default;

    const std::vector<TBossTrackingEntry> &bossEntries() const { return m_entries; }
    // A list with bosses always replaces the held one and signals; an empty
    // one signals only when it empties a filled list.
    void setBossEntries(std::vector<TBossTrackingEntry> entries);

signals:
    void bossEntriesChanged();

private:
    std::vector<TBossTrackingEntry> m_entries;
};

} // namespace dravo::bossbestiary
