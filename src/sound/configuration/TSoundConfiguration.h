#pragma once

#include "shared/qtconnection/TQtConnectionManager.h"
#include "sound/trigger/TSoundTriggerData.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <utility>

namespace dravo::config {
class TClientOptions;
enum class EClientOption : int;
} // namespace dravo::config

namespace dravo::sound {

class ISoundGameSession;

// The sound settings with their built-in values. The SOUND group of the
// configuration file is not read.
struct TSoundSettings {
    using TSecondsRange = std::pair<std::uint16_t, std::uint16_t>;

    std::uint8_t fadeSteps = 100;
    std::uint16_t ambienceStreamFadeDuration = 1000;
    std::uint16_t ambienceObjectStreamFadeDuration = 500;
    std::uint8_t distanceFadePerStep = 10;
    std::uint8_t distanceFadeBase = 100;
    // How many fields one floor of height difference counts.
    std::uint8_t distanceModifierForZ = 3;
    std::uint16_t musicFadeDuration = 2000;
    // Above 0, music is skipped to its last seconds, for trying out transitions.
    std::int32_t musicMaxSecondsPlaying = -1;
    TSecondsRange musicRandomDelayFirstTrackSeconds { 10, 120 };
    TSecondsRange musicRandomDelayNextTrackSeconds { 120, 600 };
    TSecondsRange musicRandomDelayEarliestRepetitionInSeconds { 600, 1200 };
    TSecondsRange musicRandomDelayEarliestRepetitionForImmediateInSeconds { 60, 180 };
    std::uint16_t distanceAttackImpactDelay = 250;
    bool disableAmbienceStreams = false;
    bool disableAmbienceObjectSounds = false;
    // The distance setting of battle-free music; 0 also keeps it from starting in battle.
    std::uint8_t musicVolumeWithBattlesign = 100;
    float ambienceStreamSingleSoundsDelayMultiplier = 2.0f;
    std::int32_t playableSoundDataCachingTimeInSeconds = 60;
};

// Whether the audio device could be opened at start; process-wide.
bool isSoundEngineInitialized();
void setSoundEngineInitialized(bool initialized);

// The sound settings, the effective volumes and the enable rules over the
// client options, and one signal for every change of the sound options.
class TSoundConfiguration : public QObject {
    Q_OBJECT

public:
    explicit TSoundConfiguration(
        std::shared_ptr<config::TClientOptions> pClientOptions, TSoundSettings settings = TSoundSettings());
    ~TSoundConfiguration() override;

    const TSoundSettings &settings() const { return m_Settings; }
    // The session whose chat channels decide on chat sounds; may be empty.
    void setGameSession(std::shared_ptr<ISoundGameSession> pGameSession);

    // Whole percentages 0..100; all but the master volume are scaled by it.
    int getMasterVolume() const;
    int getMusicVolume() const;
    int getAmbienceVolume() const;
    int getItemsVolume() const;
    int getUiVolume() const;
    int getOwnVolume() const;
    int getOthersVolume() const;
    int getCreaturesVolume() const;
    int getEventsVolume() const;
    const config::TClientOptions &clientOptions() const { return *m_pClientOptions; }

    bool isCreatureAttackSoundEnabled() const;
    bool isOthersSupportSpellSoundEnabled() const;
    bool isChatMessageSoundEnabled(const std::shared_ptr<const TChatChannelSoundKey> &pChannel) const;

signals:
    void soundConfigurationChanged();

public slots:
    void onSoundOptionsChanged();

private:
    int scaledOption(config::EClientOption option) const;

    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    TSoundSettings m_Settings;
    std::shared_ptr<ISoundGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_Connections;
};

} // namespace dravo::sound
