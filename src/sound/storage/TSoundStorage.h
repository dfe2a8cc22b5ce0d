#pragma once

#include "shared/valuetypes/TimeTypes.h"
#include "sound/storage/TSoundEffectToPlay.h"

#include <QObject>

#include <vector>

namespace dravo::sound {

// The sounds of one game session's map effects: those to play now, and the
// follow-ups that wait for their time.
class TSoundStorage : public QObject {
    Q_OBJECT

public:
    // impactDelay: how long a follow-up sound waits after its message.
    explicit TSoundStorage(::shared::TMilliseconds impactDelay);
    ~TSoundStorage() override;

    // Replaces the sounds to play with those of a message received at time.
    virtual void setSoundsToPlay(std::vector<TSoundEffectToPlay> sounds, ::shared::TMilliseconds time);
    // Follow-ups of a message received at time; each is due impactDelay later.
    virtual void addPendingSounds(std::vector<TSoundEffectToPlay> sounds, ::shared::TMilliseconds time);
    // Moves every follow-up due by now, in order, to the sounds to play.
    virtual void update(::shared::TMilliseconds now);

    const std::vector<TSoundEffectToPlay> &soundsToPlay() const { return m_SoundsToPlay; }
    // The sound controller empties it once it has taken the sounds.
    void clearSoundsToPlay() { m_SoundsToPlay.clear(); }
    const std::vector<TSoundEffectToPlay> &pendingSounds() const { return m_PendingSounds; }
    ::shared::TMilliseconds lastChangeTime() const { return m_LastChangeTime; }
    ::shared::TMilliseconds impactDelay() const { return m_ImpactDelay; }

signals:
    void soundsToPlayChanged();

private:
    std::vector<TSoundEffectToPlay> m_SoundsToPlay;
    ::shared::TMilliseconds m_LastChangeTime = 0;
    std::vector<TSoundEffectToPlay> m_PendingSounds;
    ::shared::TMilliseconds m_ImpactDelay;
};

} // namespace dravo::sound
