#pragma once

#include "sound/controller/TSoundControllerBase.h"
#include "sound/metadata/TSoundFileMetadata.h"

#include <QHash>

#include <memory>
#include <optional>

namespace dravo::sound {

class TActiveSoundPlayer;

// Plays the background music the server names: each track once, with fades,
// then a random pause, and a track not again before a random earliest time.
// On the start screen it plays the title music.
class TSoundControllerMusic : public TSoundControllerBase {
    Q_OBJECT

public:
    enum EMusicPause { PAUSE_IMMEDIATE = 0, PAUSE_FIRST_TRACK = 1, PAUSE_BETWEEN_MUSIC = 2 };

    TSoundControllerMusic(std::shared_ptr<TSoundMetadataManager> pSoundMetadataManager,
        std::shared_ptr<TSoundManager> pSoundManager, std::weak_ptr<TSoundPlayerManager> pPlayerManager,
        std::shared_ptr<TSoundConfiguration> pConfiguration);
    ~TSoundControllerMusic() override;

    void update(const ::shared::TMilliseconds &now) override;
    void setStartScreenShown(bool shown) override;
    void onSoundOptionsChanged() override;

    void setCurrentMusicTemplate(TSoundEffectID templateID);
    void stopMusic(bool cut);
    void setMusicPause(EMusicPause pause);
    void updateMusic();
    void setBattle(bool battle) { m_Battle = battle; }

    const std::optional<TMusicTemplateMetadata> &currentTemplate() const { return m_CurrentTemplate; }
    const std::optional<TMusicTemplateMetadata> &requestedTemplate() const { return m_RequestedTemplate; }
    const std::optional<TMusicTemplateMetadata> &pendingTemplate() const { return m_PendingTemplate; }
    std::int64_t nextMusicTime() const { return m_NextMusicTime; }
    // Empty when the template may start at any time.
    std::optional<std::int64_t> earliestTime(TSoundEffectID templateID) const;
    const TActiveSoundPlayer &musicPlayer() const { return *m_pMusicPlayer; }

private:
    QString templateText(const std::optional<TMusicTemplateMetadata> &music) const;
    bool isMusicPlaying() const;
    bool mayPlayAnthem() const;
    void onMusicStopped();
    void startPendingTemplate();
    void requestTitleMusic();

    std::optional<TMusicTemplateMetadata> m_CurrentTemplate;
    std::optional<TMusicTemplateMetadata> m_PendingTemplate;
    std::optional<TMusicTemplateMetadata> m_RequestedTemplate;
    std::int64_t m_NowSeconds = 0;
    std::int64_t m_NextMusicTime = 0;
    QHash<TSoundEffectID, std::int64_t> m_EarliestTimes;
    std::unique_ptr<TActiveSoundPlayer> m_pMusicPlayer;
    bool m_Playing = false;
    bool m_Battle = false;
};

} // namespace dravo::sound
