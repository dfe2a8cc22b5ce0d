/*
 * Decides which music track plays and when, as a small state machine driven by update. A request
 * waits in m_RequestedTemplate, is copied to m_PendingTemplate once the pause is over and its
 * conditions hold, and becomes m_CurrentTemplate when a later updateMusic call starts it. The end
 * of a track is not signalled: updateMusic notices that the player has gone silent and runs
 * onMusicStopped, which sets the next pause and the earliest time for a repeat. The request
 * survives the start, so the same track can come round again until something else is asked for.
 */
#include "sound/controller/TSoundControllerMusic.h"

#include "config/clientoptions/TClientOptions.h"
#include "sound/configuration/TSoundConfiguration.h"
#include "sound/manager/TSoundManager.h"
#include "sound/metadata/TSoundMetadataManager.h"
#include "sound/player/TActiveSoundPlayer.h"
#include "sound/player/TSoundPlayer.h"

#include <QDebug>
#include <QLoggingCategory>

namespace dravo::sound {

namespace {

Q_LOGGING_CATEGORY(soundMusicCategory, "sound.music")

bool isUrgent(const std::optional<TMusicTemplateMetadata> &music)
{
    return music &&
        (music->musicType == MUSIC_TYPE_MUSIC_IMMEDIATE || music->musicType == MUSIC_TYPE_MUSIC_TITLE);
}

bool isOfType(const std::optional<TMusicTemplateMetadata> &music, EMusicType type)
{
    return music && music->musicType == type;
}

QString musicTypeName(EMusicType type)
{
    switch (type) {
    case MUSIC_TYPE_MUSIC:
        return QStringLiteral("Music");
    case MUSIC_TYPE_MUSIC_IMMEDIATE:
        return QStringLiteral("Immediate");
    case MUSIC_TYPE_MUSIC_TITLE:
        return QStringLiteral("Title");
    default:
        return QStringLiteral("Unknown");
    }
}

QString startText(EMusicType type)
{
    switch (type) {
    case MUSIC_TYPE_MUSIC_IMMEDIATE:
        return QStringLiteral("immediate music");
    case MUSIC_TYPE_MUSIC_TITLE:
        return QStringLiteral("title music");
    default:
        return QStringLiteral("music");
    }
}

} // namespace

// The player can be built in the initialiser list because the base members that
// createActiveSoundPlayer needs exist by then.
TSoundControllerMusic::TSoundControllerMusic(std::shared_ptr<TSoundMetadataManager> pSoundMetadataManager,
    std::shared_ptr<TSoundManager> pSoundManager, std::weak_ptr<TSoundPlayerManager> pPlayerManager,
    std::shared_ptr<TSoundConfiguration> pConfiguration)
    : TSoundControllerBase(std::move(pSoundMetadataManager), std::move(pSoundManager),
          std::move(pPlayerManager), std::move(pConfiguration))
    , m_pMusicPlayer(createActiveSoundPlayer())
{
    const TSoundSettings &settings = m_pConfiguration->settings();
    m_pMusicPlayer->setFadeSettings(settings.musicFadeDuration, settings.fadeSteps);
    // The start screen is shown before the catalogue has arrived; its title
    // music is asked for again once it has.
    connect(m_pSoundMetadataManager.get(), &TSoundMetadataManager::metadataChanged, this, [this]() {
        if (isStartScreenShown())
            requestTitleMusic();
    });
}

TSoundControllerMusic::~TSoundControllerMusic() = default;

QString TSoundControllerMusic::templateText(const std::optional<TMusicTemplateMetadata> &music) const
{
    return music ? m_pSoundMetadataManager->soundDescription(music->soundID) : QStringLiteral("Unknown");
}

std::optional<std::int64_t> TSoundControllerMusic::earliestTime(TSoundEffectID templateID) const
{
    const auto found = m_EarliestTimes.constFind(templateID);
    if (found == m_EarliestTimes.constEnd())
        return std::nullopt;
    return *found;
}

bool TSoundControllerMusic::isMusicPlaying() const
{
    return m_pMusicPlayer->isPlaying();
}

bool TSoundControllerMusic::mayPlayAnthem() const
{
    return isSoundEngineInitialized() && m_pConfiguration->getMasterVolume() > 0 &&
        m_pConfiguration->getMusicVolume() > 0 &&
        m_pConfiguration->clientOptions().getBoolOption(config::EClientOption::soundAnthemEnabled);
}

// The order matters: the player is brought up to date and the seconds are set before updateMusic
// looks at both. Music timing runs in whole seconds, so 1999 ms counts as 1.
void TSoundControllerMusic::update(const ::shared::TMilliseconds &now)
{
    TSoundControllerBase::update(now);
    m_pMusicPlayer->update(now);
    m_NowSeconds = now / 1000;
    updateMusic();
}

// Replaces the next start time, whatever it was: at second 100 a drawn delay of 20 gives 120,
// while PAUSE_IMMEDIATE gives 100, so music may start at the next check.
void TSoundControllerMusic::setMusicPause(EMusicPause pause)
{
    const TSoundSettings &settings = m_pConfiguration->settings();
    long long delay = 0;
    if (pause == PAUSE_FIRST_TRACK) {
        delay = drawInteger(settings.musicRandomDelayFirstTrackSeconds.first,
            settings.musicRandomDelayFirstTrackSeconds.second);
        qCDebug(soundMusicCategory)
            << QStringLiteral("setting music pause to first track (%1 seconds)").arg(delay);
    } else if (pause == PAUSE_BETWEEN_MUSIC) {
        delay = drawInteger(settings.musicRandomDelayNextTrackSeconds.first,
            settings.musicRandomDelayNextTrackSeconds.second);
        qCDebug(soundMusicCategory)
            << QStringLiteral("setting music pause to between music (%1 seconds)").arg(delay);
    } else {
        qCDebug(soundMusicCategory) << "setting music pause to immediate (0 seconds)";
    }
    m_NextMusicTime = m_NowSeconds + delay;
}

// Starts a fade, or with cut ends it at once. The current template and the pause stay as they are;
// updateMusic settles them through onMusicStopped when it finds the player silent.
void TSoundControllerMusic::stopMusic(bool cut)
{
    if (!isMusicPlaying())
        return;
    qCDebug(soundMusicCategory).noquote() << "stopping music " + templateText(m_CurrentTemplate);
    m_pMusicPlayer->fadeOut();
    if (cut)
        m_pMusicPlayer->endFadeOuts();
}

void TSoundControllerMusic::onMusicStopped()
{
    qCDebug(soundMusicCategory) << "music has stopped:" << templateText(m_CurrentTemplate);
    m_pMusicPlayer->stopAndResetPlayers();
    m_pMusicPlayer->setDistanceModifier(100);
    m_pMusicPlayer->setVolume(100);
    if (m_CurrentTemplate) {
        const TSoundSettings &settings = m_pConfiguration->settings();
        long long delay = 0;
        if (m_CurrentTemplate->musicType == MUSIC_TYPE_MUSIC) {
            delay = drawInteger(settings.musicRandomDelayEarliestRepetitionInSeconds.first,
                settings.musicRandomDelayEarliestRepetitionInSeconds.second);
        } else if (m_CurrentTemplate->musicType == MUSIC_TYPE_MUSIC_IMMEDIATE) {
            delay = drawInteger(settings.musicRandomDelayEarliestRepetitionForImmediateInSeconds.first,
                settings.musicRandomDelayEarliestRepetitionForImmediateInSeconds.second);
        }
        // With the start screen shown no bar on repeating is set, in line with
        // setStartScreenShown, which clears them. Otherwise a track ending at second 500 with a
        // delay of 300 is held back until 800.
        if (!isStartScreenShown()) {
            qCDebug(soundMusicCategory) << "Earliest time to play" << templateText(m_CurrentTemplate)
                                        << "again is" << delay << "seconds";
            m_EarliestTimes.insert(m_CurrentTemplate->musicTemplateID, m_NowSeconds + delay);
        }
    }
    // The choice still reads m_CurrentTemplate, so the reset has to come last. An urgent request
    // waits for no pause, ordinary music after title music gets the first-track pause, and the
    // rest get the pause between tracks.
    if (isUrgent(m_RequestedTemplate))
        setMusicPause(PAUSE_IMMEDIATE);
    else if (isOfType(m_CurrentTemplate, MUSIC_TYPE_MUSIC_TITLE) &&
        isOfType(m_RequestedTemplate, MUSIC_TYPE_MUSIC))
        setMusicPause(PAUSE_FIRST_TRACK);
    else
        setMusicPause(PAUSE_BETWEEN_MUSIC);
    m_CurrentTemplate.reset();
}

// m_PendingTemplate must be set, as updateMusic checks before calling, because the template is
// dereferenced below.
void TSoundControllerMusic::startPendingTemplate()
{
    m_CurrentTemplate = m_PendingTemplate;
    m_PendingTemplate.reset();
    const int volume = m_pConfiguration->getMusicVolume();
    if (!isSoundEngineInitialized() || m_pConfiguration->getMasterVolume() <= 0 || volume <= 0)
        return;
    std::optional<TAcquiredSound> sound = m_pSoundManager->acquirePlayableSound(m_CurrentTemplate->soundID);
    if (!sound || !sound->isUsable())
        return;
    const QString text = templateText(m_CurrentTemplate);
    if (sound->metadata.fileName.isEmpty()) {
        qCDebug(soundMusicCategory).noquote() << "no filename for music found. stopping music " + text;
        m_pMusicPlayer->fadeOut();
    } else if (isMusicPlaying()) {
        // When the same sound already plays it runs on without a restart. Otherwise the fade comes
        // before setSound, so that it is applied to the old sound and not to the new one.
        if (m_pMusicPlayer->currentSoundId() != m_CurrentTemplate->soundID) {
            m_pMusicPlayer->setVolume(volume);
            qCDebug(soundMusicCategory).noquote() << "stopping music " + text;
            m_pMusicPlayer->fadeOut();
            m_pMusicPlayer->setSound(std::move(*sound));
        }
    } else {
        m_pMusicPlayer->setVolume(volume);
        qCDebug(soundMusicCategory) << "starting" << startText(m_CurrentTemplate->musicType) << text
                                    << "with volume of" << volume;
        m_pMusicPlayer->setSound(std::move(*sound));
    }
}

void TSoundControllerMusic::updateMusic()
{
    // Comparing with the last call finds the moment the music ends, whether by itself or after a
    // fade, so onMusicStopped runs before a new track is chosen.
    const bool playedBefore = m_Playing;
    m_Playing = isMusicPlaying();
    if (playedBefore && !m_Playing)
        onMusicStopped();

    const std::int32_t maxSeconds = m_pConfiguration->settings().musicMaxSecondsPlaying;
    if (maxSeconds > 0 && m_Playing && m_pMusicPlayer->currentPlayer()) {
        TSoundPlayer &player = m_pMusicPlayer->currentPlayer()->player();
        const int length = player.duration();
        // Half of the allowed time, in milliseconds. With 10 seconds tail is 5000: a track of
        // 180000 ms plays its first 5 seconds, jumps to 175000 and plays the last 5. The test
        // against length - tail prevents a second jump and leaves a track shorter than twice the
        // tail whole.
        const int tail = maxSeconds * 500;
        const int offset = player.playingOffset();
        if (tail < length && tail < offset && offset < length - tail) {
            qCDebug(soundMusicCategory) << "skipping music" << templateText(m_CurrentTemplate) << "to last "
                                        << tail << "ms for better debugging";
            player.setPlayingOffset(length - tail);
        }
    }

    // One step per call: a pending template is started, or else a request becomes pending and
    // starts on a later call.
    if (m_NowSeconds >= m_NextMusicTime) {
        if (m_PendingTemplate) {
            startPendingTemplate();
        } else if (!isMusicPlaying() && m_RequestedTemplate) {
            // Title music skips the start-screen test and the earliest times; here it depends on
            // mayPlayAnthem alone.
            if (m_RequestedTemplate->musicType == MUSIC_TYPE_MUSIC_TITLE) {
                if (mayPlayAnthem())
                    m_PendingTemplate = m_RequestedTemplate;
            } else if (!isStartScreenShown() &&
                !(m_Battle && m_pConfiguration->settings().musicVolumeWithBattlesign == 0 &&
                    m_RequestedTemplate->musicType == MUSIC_TYPE_MUSIC)) {
                const std::optional<std::int64_t> earliest =
                    earliestTime(m_RequestedTemplate->musicTemplateID);
                // No entry means no bar, and the second itself counts as reached: an earliest time
                // of 800 passes at 800.
                if (!earliest || *earliest <= m_NowSeconds)
                    m_PendingTemplate = m_RequestedTemplate;
            }
        }
    }

    if (isMusicPlaying()) {
        const int distance = isOfType(m_CurrentTemplate, MUSIC_TYPE_MUSIC)
            ? m_pConfiguration->settings().musicVolumeWithBattlesign
            : 100;
        m_pMusicPlayer->setDistanceModifier(distance);
    }
}

// Records the request and adjusts the pause; updateMusic does the starting. An id without a
// template clears the request: ordinary music then plays to its end, while immediate or title
// music is faded out below.
void TSoundControllerMusic::setCurrentMusicTemplate(TSoundEffectID templateID)
{
    m_RequestedTemplate = m_pSoundMetadataManager->findMusicTemplate(templateID);
    if (m_RequestedTemplate) {
        qCDebug(soundMusicCategory) << "TSoundControllerMusic::setCurrentMusicTemplate: New Music Template"
                                    << templateID
                                    << QStringLiteral("%1 (Type: %2)")
                                           .arg(templateText(m_RequestedTemplate),
                                               musicTypeName(m_RequestedTemplate->musicType));
    } else {
        qCDebug(soundMusicCategory) << "TSoundControllerMusic::setCurrentMusicTemplate: New Music Template"
                                    << templateID;
    }
    const bool urgent = isUrgent(m_RequestedTemplate);
    // With nothing current there is nothing to stop, and a track asked for again must not be faded
    // out by its own request, so this returns before stopMusic.
    if (!m_CurrentTemplate || templateID == m_CurrentTemplate->musicTemplateID) {
        if (urgent)
            setMusicPause(PAUSE_IMMEDIATE);
        return;
    }
    const EMusicType currentType = m_CurrentTemplate->musicType;
    if (currentType == MUSIC_TYPE_MUSIC_IMMEDIATE) {
        if (m_NowSeconds < m_NextMusicTime)
            setMusicPause(PAUSE_BETWEEN_MUSIC);
        else if (urgent)
            setMusicPause(PAUSE_IMMEDIATE);
    } else if (currentType == MUSIC_TYPE_MUSIC_TITLE) {
        setMusicPause(PAUSE_FIRST_TRACK);
    } else if (urgent) {
        setMusicPause(PAUSE_IMMEDIATE);
    }
    // Ordinary music asked for during ordinary music waits: the running track plays out and the
    // new one follows after a pause. With an urgent track on either side the running one is faded
    // out.
    if (urgent || isUrgent(m_CurrentTemplate))
        stopMusic(false);
}

void TSoundControllerMusic::requestTitleMusic()
{
    if (const std::optional<TMusicTemplateMetadata> title =
            m_pSoundMetadataManager->findTitleMusicTemplate()) {
        setCurrentMusicTemplate(title->musicTemplateID);
        // Has to come second, since setCurrentMusicTemplate may just have drawn a longer pause, as
        // it does when a different title is current.
        setMusicPause(PAUSE_IMMEDIATE);
    }
}

void TSoundControllerMusic::setStartScreenShown(bool shown)
{
    TSoundControllerBase::setStartScreenShown(shown);
    if (shown) {
        if (!m_EarliestTimes.isEmpty()) {
            m_EarliestTimes.clear();
            qCDebug(soundMusicCategory) << "Clear earliest times to play for all music tracks";
        }
        requestTitleMusic();
    } else {
        // For title music updateMusic does not ask whether the start screen is shown, so a request
        // left here would bring the title back. Other requests stay, and a title already running
        // is not stopped here.
        if (isOfType(m_RequestedTemplate, MUSIC_TYPE_MUSIC_TITLE))
            m_RequestedTemplate.reset();
        setMusicPause(PAUSE_FIRST_TRACK);
    }
}

// Each path ends with updateMusic, so a cut track is settled at once instead of at the next
// update.
void TSoundControllerMusic::onSoundOptionsChanged()
{
    if (!isSoundEngineInitialized() || m_pConfiguration->getMasterVolume() == 0) {
        stopMusic(true);
        if (isOfType(m_CurrentTemplate, MUSIC_TYPE_MUSIC_TITLE))
            stopMusic(true);
        updateMusic();
        return;
    }
    const int volume = m_pConfiguration->getMusicVolume();
    if (volume > 0)
        m_pMusicPlayer->setVolume(volume);
    else
        stopMusic(true);
    const bool anthem = volume > 0 &&
        m_pConfiguration->clientOptions().getBoolOption(config::EClientOption::soundAnthemEnabled);
    if (!anthem) {
        if (isOfType(m_CurrentTemplate, MUSIC_TYPE_MUSIC_TITLE))
            stopMusic(true);
        updateMusic();
        return;
    }
    // Asks for the title again once the options allow it. If it already runs, the request names
    // the same track and does not restart it.
    if (isStartScreenShown())
        requestTitleMusic();
    updateMusic();
}

} // namespace dravo::sound
