#pragma once

#include "mapcoordinates/TWorldMapExtent.h"
#include "sound/controller/TSoundControllerBase.h"
#include "sound/metadata/TSoundFileMetadata.h"
#include "sound/player/TActiveSoundPlayer.h"

#include <cstddef>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace dravo::sound {

// Plays the ambience stream the server names: a loop with fades, and the
// stream's occasional sounds at random intervals around their delays.
class TSoundControllerAmbienceStream : public TSoundControllerBase {
    Q_OBJECT

public:
    using TSoundControllerBase::TSoundControllerBase;
    ~TSoundControllerAmbienceStream() override;

    void update(const ::shared::TMilliseconds &now) override;
    void setStartScreenShown(bool shown) override;
    void onSoundOptionsChanged() override;

    // tick: the loop's player catches up with the last update time first.
    void startAmbienceStream(bool tick);
    void stopAmbienceStream(bool cut);

    void setRequestedStreamID(TSoundEffectID streamID) { m_RequestedStreamID = streamID; }
    TSoundEffectID requestedStreamID() const { return m_RequestedStreamID; }
    TSoundEffectID currentStreamID() const { return m_CurrentStreamID; }
    // Whether the loop's player exists and plays.
    bool isLoopPlaying() const;
    // The next play time of each occasional sound: (effect id, delay).
    const std::map<::shared::TMilliseconds, TAmbienceStreamMetadata::TDelayedEffect> &futureSounds() const
    {
        return m_FutureSounds;
    }
    const TActiveSoundPlayer *loopingPlayer() const { return m_pLoopingPlayer.get(); }

private:
    bool isUsable() const;
    ::shared::TMilliseconds randomDelay(const TAmbienceStreamMetadata::TDelayedEffect &effect) const;
    void scheduleDelayedEffects();
    void schedule(::shared::TMilliseconds time, const TAmbienceStreamMetadata::TDelayedEffect &effect,
        const char *message, ::shared::TMilliseconds delay);

    TSoundEffectID m_CurrentStreamID = 0;
    std::vector<TAmbienceStreamMetadata::TDelayedEffect> m_DelayedEffects;
    std::unique_ptr<TActiveSoundPlayer> m_pLoopingPlayer;
    std::map<::shared::TMilliseconds, TAmbienceStreamMetadata::TDelayedEffect> m_FutureSounds;
    TSoundEffectID m_RequestedStreamID = 0;
};

// Plays the loops of the world's sounding objects (fountains, fires and the
// like): per ambience object stream a loop chosen by how many such objects are
// near, quieter with the distance of the nearest one.
class TSoundControllerAmbienceObjectSound : public TSoundControllerBase {
    Q_OBJECT

public:
    struct TObjectStreamEntry {
        TAmbienceObjectStreamMetadata stream;
        std::size_t count = 0;
        worldmap::TWorldMapExtentX nearestDistance = 10;
        std::unique_ptr<TActiveSoundPlayer> pPlayer;
    };

    using TSoundControllerBase::TSoundControllerBase;
    ~TSoundControllerAmbienceObjectSound() override;

    void update(const ::shared::TMilliseconds &now) override;
    void setStartScreenShown(bool shown) override;
    void onSoundOptionsChanged() override;

    void ambienceObjectStreamCountChanged(
        TSoundEffectID streamID, std::size_t count, worldmap::TWorldMapExtentX nearestDistance);
    void stopAllAmbienceObjectSounds();
    void forgetAllEntries() { m_Entries.clear(); }

    const std::unordered_map<TSoundEffectID, TObjectStreamEntry> &entries() const { return m_Entries; }

private:
    bool isUsable() const;
    QString currentSoundText(const TActiveSoundPlayer &player) const;
    void updateVolumeForPlayer(TActiveSoundPlayer &player, worldmap::TWorldMapExtentX nearestDistance);

    std::unordered_map<TSoundEffectID, TObjectStreamEntry> m_Entries;
};

} // namespace dravo::sound
