#pragma once

#include "shared/valuetypes/TimeTypes.h"
#include "sound/manager/TPlayableSoundToken.h"
#include "sound/player/TSoundPlayerManager.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace dravo::sound {

class TSoundMetadataManager;
class TSoundPlayer;

// Plays one continuing sound at a time (music, an ambience loop, an object's
// loop) and cross-fades when it changes: the current pooled player fades in
// and plays, replaced ones fade out and go back to the pool when done.
class TActiveSoundPlayer : public QObject {
    Q_OBJECT

public:
    struct TFadingSoundPlayer {
        enum EDirection : std::int32_t { FADE_IN = 0, FADE_OUT = 1 };

        // Starts silent.
        explicit TFadingSoundPlayer(TSoundPlayerToken &&playerToken);

        TSoundPlayer &player() const { return token.player(); }
        // Moves the fade one step towards now; writes the volume only when
        // the step changes.
        void updateFade(::shared::TMilliseconds now, const TSoundMetadataManager *pMetadata);

        TSoundPlayerToken token;
        std::int32_t direction = FADE_IN;
        ::shared::TMilliseconds duration = 0;
        std::uint8_t steps = 100;
        ::shared::TMilliseconds startTime = 0;
    };

    // The metadata manager, optional, names the sounds in the fade log.
    explicit TActiveSoundPlayer(std::weak_ptr<TSoundPlayerManager> pPlayerManager,
        std::shared_ptr<const TSoundMetadataManager> pSoundMetadataManager = nullptr);
    ~TActiveSoundPlayer() override;

    void setSound(TAcquiredSound &&sound);
    void applyRequestedSound();
    // Requires a current player.
    void fadeOutCurrent();
    void fadeOut();
    // Ends every fade-out at once.
    void endFadeOuts();
    void update(const ::shared::TMilliseconds &now);
    void updateVolume();
    void setVolume(int volume);
    void updateDistanceModifier();
    void setDistanceModifier(int distanceModifier);
    void setLooping(bool looping);
    void setFadeSettings(::shared::TMilliseconds duration, std::uint8_t steps);
    void applyFadeSettings();
    // Stops and resets every player it holds and forgets its request; it
    // keeps no player afterwards.
    void stopAndResetPlayers();
    void dropRequestedSound() { m_RequestedSound.reset(); }

    TSoundEffectID currentSoundId() const;
    bool isPlaying() const;
    int playingOffset() const;
    // Neither fades nor holds a player that waits or plays.
    bool isIdle() const;

    std::optional<TFadingSoundPlayer> &currentPlayer() { return m_CurrentPlayer; }
    const std::optional<TFadingSoundPlayer> &currentPlayer() const { return m_CurrentPlayer; }
    std::vector<TFadingSoundPlayer> &fadingPlayers() { return m_FadingPlayers; }
    const std::vector<TFadingSoundPlayer> &fadingPlayers() const { return m_FadingPlayers; }
    std::uint8_t getVolume() const { return m_Volume; }
    std::uint8_t getDistanceModifier() const { return m_DistanceModifier; }
    bool isLooping() const { return m_Looping; }
    const std::optional<TAcquiredSound> &requestedSound() const { return m_RequestedSound; }

signals:
    void volumeChanged();
    void pitchChanged();
    void loopingChanged();
    void finished();
    void playingOffsetChanged();
    void currentSoundChanged();
    void playingChanged();

private:
    template<typename TModify>
    void modifyAllPlayers(TModify modify);

    std::weak_ptr<TSoundPlayerManager> m_pPlayerManager;
    std::shared_ptr<const TSoundMetadataManager> m_pSoundMetadataManager;
    std::optional<TFadingSoundPlayer> m_CurrentPlayer;
    std::vector<TFadingSoundPlayer> m_FadingPlayers;
    ::shared::TMilliseconds m_FadeDuration = 0;
    std::uint8_t m_FadeSteps = 20;
    std::optional<TAcquiredSound> m_RequestedSound;
    float m_Pitch = 1.0f;
    std::uint8_t m_DistanceModifier = 100;
    std::uint8_t m_Volume = 100;
    ::shared::TMilliseconds m_Now = 0;
    bool m_Looping = false;
};

} // namespace dravo::sound
