/*
 * Keeps one sound going and cross-fades to the next. setSound() stores a request, and
 * applyRequestedSound() turns it into the current player, either by bringing back a player that is
 * still fading out or by taking one from the pool. update() drives the rest: it supplies the time
 * in m_Now from which new fades count, moves the fades on and drops players whose fade-out has
 * ended. Without regular calls to it, running fades stand still and replaced players keep their
 * pool entries.
 */
#include "sound/player/TActiveSoundPlayer.h"

#include "sound/metadata/TSoundMetadataManager.h"
#include "sound/player/TSoundPlayer.h"

#include <QDebug>
#include <QLoggingCategory>
#include <QQmlEngine>

#include <algorithm>
#include <cmath>

namespace dravo::sound {

namespace {

Q_LOGGING_CATEGORY(soundFadesCategory, "sound.fades")

std::uint8_t percentOf(int value)
{
    // Clamping has to come before the narrowing: 300 cast straight to a byte would become 44.
    return static_cast<std::uint8_t>(std::clamp(value, 0, 100));
}

// The moment at which a fade of this length would have reached the level.
::shared::TMilliseconds startTimeFor(
    ::shared::TMilliseconds now, double level, ::shared::TMilliseconds duration)
{
    // At level 25 with a duration of 1000 the start lies 250 ms before now, so the next
    // updateFade() goes on from 25 instead of jumping.
    return now - static_cast<::shared::TMilliseconds>(level / 100.0 * static_cast<double>(duration));
}

} // namespace

TActiveSoundPlayer::TFadingSoundPlayer::TFadingSoundPlayer(TSoundPlayerToken &&playerToken)
    : token(std::move(playerToken))
{
    // A player from the pool is at full volume, so it must be silenced before play() or the sound
    // would start with a burst.
    token.player().modifyVolumeModifiers([](TVolumeModifiers &modifiers) { modifiers.fade = 0; });
}

// Derives the level from the elapsed time, not from the previous level, so late or skipped updates
// don't add up to an error. With duration 1000 and 20 steps, 260 ms give round(5.2) / 20 = 0.25:
// level 25 when fading in, 75 when fading out.
void TActiveSoundPlayer::TFadingSoundPlayer::updateFade(
    ::shared::TMilliseconds now, const TSoundMetadataManager *pMetadata)
{
    double progress = 1.0;
    // Past the end, or with a duration of 0, progress stays 1 and the fade takes its final level
    // at once. The test for 0 also protects the division below. With 0 steps the level stays at
    // its starting value until the duration is over.
    if (now <= startTime + duration && duration != 0) {
        progress = steps == 0
            ? 0.0
            : std::round(static_cast<double>(now - startTime) / static_cast<double>(duration) * steps) /
                steps;
    }
    const double level = direction == FADE_IN ? progress * 100.0 : (1.0 - progress) * 100.0;
    const auto value = static_cast<std::uint8_t>(static_cast<int>(level));
    TSoundPlayer &soundPlayer = player();
    const std::uint8_t previous = soundPlayer.getVolumeModifiers().fade;
    if (value == previous)
        return;
    if (soundPlayer.getSound() && pMetadata && soundFadesCategory().isDebugEnabled()) {
        qCDebug(soundFadesCategory) << "Fading"
                                    << pMetadata->soundDescription(soundPlayer.getSound()->metadata) << "from"
                                    << previous << "to" << value;
    }
    soundPlayer.modifyVolumeModifiers([value](TVolumeModifiers &modifiers) { modifiers.fade = value; });
}

TActiveSoundPlayer::TActiveSoundPlayer(std::weak_ptr<TSoundPlayerManager> pPlayerManager,
    std::shared_ptr<const TSoundMetadataManager> pSoundMetadataManager)
    : m_pPlayerManager(std::move(pPlayerManager))
    , m_pSoundMetadataManager(std::move(pSoundMetadataManager))
{
    // Keeps the QML engine from garbage-collecting this object when QML code gets hold of it.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

TActiveSoundPlayer::~TActiveSoundPlayer() = default;

// Changes the current and the fading players alike, so a new volume or distance reaches both sides
// of a cross-fade. The callback must leave the fade alone, which updateFade() controls.
template<typename TModify>
void TActiveSoundPlayer::modifyAllPlayers(TModify modify)
{
    if (m_CurrentPlayer)
        m_CurrentPlayer->player().modifyVolumeModifiers(modify);
    for (TFadingSoundPlayer &fading : m_FadingPlayers)
        fading.player().modifyVolumeModifiers(modify);
}

// Replaces a request that is still pending. One that isn't usable stays in m_RequestedSound, and
// update() tries it again while there is no current player.
void TActiveSoundPlayer::setSound(TAcquiredSound &&sound)
{
    m_RequestedSound.reset();
    m_RequestedSound.emplace(TAcquiredSound { std::move(sound.token), std::move(sound.metadata) });
    sound.metadata = TSoundFileMetadata();
    applyRequestedSound();
}

void TActiveSoundPlayer::applyRequestedSound()
{
    if (!m_RequestedSound || !m_RequestedSound->isUsable())
        return;
    if (m_CurrentPlayer) {
        // The sound is already the current one, so it plays on without a restart.
        if (m_CurrentPlayer->player().hasSound(*m_RequestedSound)) {
            m_RequestedSound.reset();
            return;
        }
        fadeOutCurrent();
    }
    // Going back to a sound that is still fading out reuses its player: the sound continues from
    // where it is and takes no second pool entry.
    const auto returning = std::find_if(m_FadingPlayers.begin(), m_FadingPlayers.end(),
        [this](const TFadingSoundPlayer &fading) { return fading.player().hasSound(*m_RequestedSound); });
    if (returning != m_FadingPlayers.end()) {
        m_CurrentPlayer.emplace(std::move(*returning));
        // The element's token is empty after the move, so erasing it doesn't reset the player that
        // has just become current.
        m_FadingPlayers.erase(returning);
        m_CurrentPlayer->direction = TFadingSoundPlayer::FADE_IN;
        m_CurrentPlayer->startTime = startTimeFor(
            m_Now, m_CurrentPlayer->player().getVolumeModifiers().fade, m_CurrentPlayer->duration);
        m_RequestedSound.reset();
    } else {
        const std::shared_ptr<TSoundPlayerManager> pManager = m_pPlayerManager.lock();
        TSoundPlayerToken token = pManager ? pManager->takeFreePlayer() : TSoundPlayerToken();
        // With all players taken, or the manager gone, the request is dropped and not kept for a
        // later try.
        if (!token) {
            m_RequestedSound.reset();
        } else {
            m_CurrentPlayer.emplace(std::move(token));
            TSoundPlayer &player = m_CurrentPlayer->player();
            player.setSound(std::move(*m_RequestedSound));
            m_RequestedSound.reset();
            if (player.isLooping() != m_Looping)
                player.setLooping(m_Looping);
            player.setPitch(m_Pitch);
            player.play();
            m_CurrentPlayer->direction = TFadingSoundPlayer::FADE_IN;
            // The new player's own duration is still 0 here, hence m_FadeDuration. Its fade is 0,
            // so the start time comes out as m_Now.
            m_CurrentPlayer->startTime =
                startTimeFor(m_Now, player.getVolumeModifiers().fade, m_FadeDuration);
        }
    }
    // A player fresh from the pool has volume and distance at 100 and a fade duration of 0. These
    // calls hand it the values set here; without the last one the next update() would jump to full
    // volume.
    updateDistanceModifier();
    updateVolume();
    applyFadeSettings();
}

// Turns the fade round at its present level: at fade 25 and duration 1000 the fade-out counts as
// begun 750 ms ago and needs 250 ms more. The token moves into the list, so the sound plays on
// while m_CurrentPlayer becomes free.
void TActiveSoundPlayer::fadeOutCurrent()
{
    TFadingSoundPlayer &current = *m_CurrentPlayer;
    current.direction = TFadingSoundPlayer::FADE_OUT;
    current.startTime =
        startTimeFor(m_Now, 100.0 - current.player().getVolumeModifiers().fade, current.duration);
    m_FadingPlayers.push_back(std::move(current));
    m_CurrentPlayer.reset();
}

void TActiveSoundPlayer::fadeOut()
{
    if (m_CurrentPlayer)
        fadeOutCurrent();
}

void TActiveSoundPlayer::endFadeOuts()
{
    for (TFadingSoundPlayer &fading : m_FadingPlayers) {
        // Moves the whole fade into the past. The players stay in the list until a later update()
        // erases them.
        fading.startTime -= fading.duration;
        fading.updateFade(m_Now, m_pSoundMetadataManager.get());
    }
}

void TActiveSoundPlayer::update(const ::shared::TMilliseconds &now)
{
    // setSound() and fadeOut() are given no time, so the fades they start count from the last
    // update.
    m_Now = now;
    if (m_CurrentPlayer)
        m_CurrentPlayer->updateFade(now, m_pSoundMetadataManager.get());
    else if (m_RequestedSound)
        applyRequestedSound();

    for (auto fading = m_FadingPlayers.begin(); fading != m_FadingPlayers.end();) {
        // A player is still kept at the exact end time. Erasing it destroys its token, which
        // resets the player and frees its pool entry.
        if (fading->startTime + fading->duration < now) {
            fading = m_FadingPlayers.erase(fading);
            continue;
        }
        fading->updateFade(now, m_pSoundMetadataManager.get());
        ++fading;
        emit playingChanged();
        emit finished();
    }
    if (!m_FadingPlayers.empty()) {
        emit playingOffsetChanged();
        return;
    }
    if (m_CurrentPlayer && m_CurrentPlayer->player().isBusy())
        emit playingOffsetChanged();
}

void TActiveSoundPlayer::updateVolume()
{
    const std::uint8_t volume = m_Volume;
    modifyAllPlayers([volume](TVolumeModifiers &modifiers) { modifiers.volume = volume; });
    emit volumeChanged();
}

void TActiveSoundPlayer::setVolume(int volume)
{
    const std::uint8_t clamped = percentOf(volume);
    if (clamped == m_Volume)
        return;
    m_Volume = clamped;
    updateVolume();
    emit volumeChanged();
}

void TActiveSoundPlayer::updateDistanceModifier()
{
    const std::uint8_t distance = m_DistanceModifier;
    modifyAllPlayers([distance](TVolumeModifiers &modifiers) { modifiers.distance = distance; });
    emit volumeChanged();
}

void TActiveSoundPlayer::setDistanceModifier(int distanceModifier)
{
    const std::uint8_t clamped = percentOf(distanceModifier);
    if (clamped == m_DistanceModifier)
        return;
    m_DistanceModifier = clamped;
    updateDistanceModifier();
    emit volumeChanged();
}

void TActiveSoundPlayer::setLooping(bool looping)
{
    if (looping == m_Looping)
        return;
    m_Looping = looping;
    if (m_CurrentPlayer)
        m_CurrentPlayer->player().setLooping(looping);
    for (TFadingSoundPlayer &fading : m_FadingPlayers) {
        if (fading.player().isLooping() != looping)
            fading.player().setLooping(looping);
    }
}

// Start times stay as they are, so a running fade is measured anew: 500 ms into a fade-in, going
// from duration 1000 to 2000 changes the level from 50 to 25.
void TActiveSoundPlayer::setFadeSettings(::shared::TMilliseconds duration, std::uint8_t steps)
{
    m_FadeDuration = duration;
    m_FadeSteps = steps;
    applyFadeSettings();
}

// Keeps the rule that the current player fades in and the players in the list fade out.
void TActiveSoundPlayer::applyFadeSettings()
{
    if (m_CurrentPlayer) {
        m_CurrentPlayer->direction = TFadingSoundPlayer::FADE_IN;
        m_CurrentPlayer->duration = m_FadeDuration;
        m_CurrentPlayer->steps = m_FadeSteps;
    }
    for (TFadingSoundPlayer &fading : m_FadingPlayers) {
        fading.direction = TFadingSoundPlayer::FADE_OUT;
        fading.duration = m_FadeDuration;
        fading.steps = m_FadeSteps;
    }
}

void TActiveSoundPlayer::stopAndResetPlayers()
{
    // Destroying the tokens is what stops the players, without a fade.
    m_CurrentPlayer.reset();
    m_FadingPlayers.clear();
    m_RequestedSound.reset();
}

TSoundEffectID TActiveSoundPlayer::currentSoundId() const
{
    if (m_CurrentPlayer) {
        const auto &sound = m_CurrentPlayer->player().getSound();
        return sound ? sound->metadata.soundID : 0;
    }
    if (m_RequestedSound && m_RequestedSound->isUsable())
        return m_RequestedSound->metadata.soundID;
    return 0;
}

// A fading player counts as playing even if its source has already run out.
bool TActiveSoundPlayer::isPlaying() const
{
    if (!m_FadingPlayers.empty())
        return true;
    return m_CurrentPlayer && m_CurrentPlayer->player().isBusy();
}

int TActiveSoundPlayer::playingOffset() const
{
    // -1 tells "nothing to show" apart from offset 0. A player waiting for data counts as busy and
    // gets past this check.
    if (!m_CurrentPlayer || !m_CurrentPlayer->player().isBusy())
        return -1;
    return m_CurrentPlayer->player().playingOffset();
}

bool TActiveSoundPlayer::isIdle() const
{
    return m_FadingPlayers.empty() && !(m_CurrentPlayer && m_CurrentPlayer->player().isBusy());
}

} // namespace dravo::sound
