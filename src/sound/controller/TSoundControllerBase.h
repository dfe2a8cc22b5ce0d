#pragma once

#include "shared/valuetypes/TimeTypes.h"
#include "sound/player/TSoundPlayerManager.h"
#include "sound/player/TVolumeModifiers.h"
#include "sound/trigger/TSoundTriggerData.h"

#include <QObject>

#include <memory>
#include <optional>
#include <vector>

namespace shared {
class TRandomNumberGenerator;
}

namespace dravo::sound {

class TActiveSoundPlayer;
class TSoundConfiguration;
class TSoundManager;
class TSoundMetadataManager;

// A numeric sound turned into what to play: sound id 0 plays nothing.
struct TResolvedSoundEffect {
    TSoundEffectID soundID = 0;
    TVolumeModifiers volumeModifiers;
    float pitch = 1.0f;
};

// The common part of the sound controllers: the shared sound services, the
// single-shot effect (one sound played once on a pooled player), the active
// players let go of while they still fade out, and the start-screen flag.
class TSoundControllerBase : public QObject {
    Q_OBJECT

public:
    TSoundControllerBase(std::shared_ptr<TSoundMetadataManager> pSoundMetadataManager,
        std::shared_ptr<TSoundManager> pSoundManager, std::weak_ptr<TSoundPlayerManager> pPlayerManager,
        std::shared_ptr<TSoundConfiguration> pConfiguration);
    ~TSoundControllerBase() override;

    // Finishes what was let go of: idle held active players and ended single shots.
    virtual void update(const ::shared::TMilliseconds &now);
    virtual void setStartScreenShown(bool shown);
    virtual void onSoundOptionsChanged();

    std::unique_ptr<TActiveSoundPlayer> createActiveSoundPlayer() const;
    // A token while the sound plays; none when the sound cannot be used or
    // no player is free (both logged).
    std::optional<TSoundPlayerToken> playSingleShot(
        TSoundEffectID soundID, const TVolumeModifiers &modifiers, float pitch);
    TSoundEffectID chooseEffectSound(const TNumericSoundEffectSounds &sounds) const;
    TResolvedSoundEffect resolveNumericSound(const TNumericSound &sound) const;

    const std::shared_ptr<TSoundMetadataManager> &getSoundMetadataManager() const
    {
        return m_pSoundMetadataManager;
    }
    const TSoundConfiguration &getConfiguration() const { return *m_pConfiguration; }
    std::vector<TSoundPlayerToken> &singleShotTokens() { return m_SingleShotTokens; }
    std::vector<std::unique_ptr<TActiveSoundPlayer>> &heldActivePlayers() { return m_HeldActivePlayers; }
    bool isStartScreenShown() const { return m_StartScreenShown; }
    ::shared::TMilliseconds now() const { return m_Now; }
    // The process-wide generator unless replaced.
    void setRandomNumberGenerator(std::shared_ptr<::shared::TRandomNumberGenerator> pRandom);

protected:
    // Stops at once every single shot still sounding; the tokens stay until
    // the next update releases them.
    void stopSingleShots();
    // A uniform draw from a range; reversed bounds are taken the right way round.
    long long drawInteger(long long first, long long second) const;
    float drawFloat(float first, float second) const;

    std::shared_ptr<TSoundMetadataManager> m_pSoundMetadataManager;
    std::shared_ptr<TSoundManager> m_pSoundManager;
    std::weak_ptr<TSoundPlayerManager> m_pPlayerManager;
    std::shared_ptr<TSoundConfiguration> m_pConfiguration;

private:
    int categoryVolume(const TNumericSoundEffectMetadata &effect, const TNumericSound &sound) const;

    ::shared::TMilliseconds m_Now = 0;
    std::vector<std::unique_ptr<TActiveSoundPlayer>> m_HeldActivePlayers;
    std::vector<TSoundPlayerToken> m_SingleShotTokens;
    bool m_StartScreenShown = false;
    std::shared_ptr<::shared::TRandomNumberGenerator> m_pRandom;
};

} // namespace dravo::sound
