/*
 * Keeps two kinds of background sound going: one looping stream with occasional extra sounds at
 * random times, and loops for groups of objects, chosen by the number of objects and faded by the
 * distance of the nearest. Both remember what was asked of them while ambience is switched off, so
 * that a change of options can start it again. Looping players are created on demand and move to
 * the held players when stopped, which leaves an empty pointer that later code has to check.
 * Occasional sounds wait in a queue ordered by time, which update works off and refills.
 */
#include "sound/controller/TSoundControllerAmbience.h"

#include "sound/configuration/TSoundConfiguration.h"
#include "sound/manager/TSoundManager.h"
#include "sound/metadata/TSoundMetadataManager.h"
#include "sound/player/TActiveSoundPlayer.h"
#include "sound/player/TSoundPlayer.h"

#include <QDebug>
#include <QLoggingCategory>

#include <algorithm>

namespace dravo::sound {

namespace {

Q_LOGGING_CATEGORY(soundAmbienceCategory, "sound.ambience")
Q_LOGGING_CATEGORY(soundObjectSoundsCategory, "sound.ambience.objectsounds")

constexpr char CountChanged[] = "TSoundControllerAmbienceObjectSound::ambienceObjectStreamCountChanged:";

} // namespace

TSoundControllerAmbienceStream::~TSoundControllerAmbienceStream() = default;

bool TSoundControllerAmbienceStream::isUsable() const
{
    // Gates the start of a stream and, on a change of options, decides between cutting it and
    // keeping it.
    return isSoundEngineInitialized() && m_pConfiguration->getMasterVolume() > 0 &&
        m_pConfiguration->getAmbienceVolume() > 0 && !m_pConfiguration->settings().disableAmbienceStreams;
}

bool TSoundControllerAmbienceStream::isLoopPlaying() const
{
    return m_pLoopingPlayer && m_pLoopingPlayer->isPlaying();
}

::shared::TMilliseconds TSoundControllerAmbienceStream::randomDelay(
    const TAmbienceStreamMetadata::TDelayedEffect &effect) const
{
    // Draws from half to one and a half times the nominal delay: 10000 gives 5000 to 15000.
    // Halving rounds down, so a delay of 1 stays 1 and a positive delay never yields 0.
    const ::shared::TMilliseconds delay = effect.delayMilliseconds;
    return drawInteger(delay - delay / 2, delay + delay / 2);
}

// Makes the requested stream the current one and schedules its occasional sounds. With tick set,
// the looping player is first brought up to the controller's present time.
void TSoundControllerAmbienceStream::startAmbienceStream(bool tick)
{
    if (!isUsable())
        return;
    // Both conditions are needed: the current id outlives a stop, so equal ids alone do not mean
    // that the stream can be heard.
    if (m_RequestedStreamID == m_CurrentStreamID && isLoopPlaying())
        return;
    const std::optional<TAmbienceStreamMetadata> stream =
        m_pSoundMetadataManager->findAmbienceStream(m_RequestedStreamID);
    // An id the metadata does not know leaves the running stream and its queue as they are.
    if (!stream)
        return;
    m_CurrentStreamID = stream->ambienceStreamID;
    // An occasional sound without delay would be due again at once, for ever.
    m_DelayedEffects.clear();
    std::copy_if(stream->delayedEffects.begin(), stream->delayedEffects.end(),
        std::back_inserter(m_DelayedEffects),
        [](const TAmbienceStreamMetadata::TDelayedEffect &effect) { return effect.delayMilliseconds > 0; });
    // A change from one stream to another reuses the player; after stopAmbienceStream the pointer
    // is empty and a new one is made.
    if (!m_pLoopingPlayer)
        m_pLoopingPlayer = createActiveSoundPlayer();

    const QString loopText = m_pSoundMetadataManager->soundDescription(stream->loopingSoundID);
    std::optional<TAcquiredSound> loop = m_pSoundManager->acquirePlayableSound(stream->loopingSoundID);
    if (loop && loop->isUsable()) {
        if (tick)
            m_pLoopingPlayer->update(now());
        // Volume and fade settings are in place before setSound hands over the loop, so the change
        // of sound can use them.
        const TSoundSettings &settings = m_pConfiguration->settings();
        m_pLoopingPlayer->setLooping(true);
        m_pLoopingPlayer->setVolume(m_pConfiguration->getAmbienceVolume());
        m_pLoopingPlayer->setFadeSettings(settings.ambienceStreamFadeDuration, settings.fadeSteps);
        qCDebug(soundAmbienceCategory).noquote() << "Start ambience stream " + loopText;
        m_pLoopingPlayer->setSound(std::move(*loop));
    } else {
        // Without a usable loop the old one fades out, but the new stream's occasional sounds are
        // still scheduled below.
        m_pLoopingPlayer->fadeOut();
        qCDebug(soundAmbienceCategory).noquote()
            << "Stop ambience stream due to invalid looping sound effect id " + loopText;
    }
    scheduleDelayedEffects();
}

// Draws a delay for each effect, then moves the whole set forward by the smallest draw so that the
// wait from the start is shorter. The effect that drew the smallest would land on 0 and gets a
// fresh draw instead. With nominal delays of 10000 and 30000 and draws of 8000 and 20000, the
// second is due in 12000 and the first in a new 5000 to 15000.
void TSoundControllerAmbienceStream::scheduleDelayedEffects()
{
    m_FutureSounds.clear();
    if (m_DelayedEffects.empty())
        return;
    std::vector<::shared::TMilliseconds> delays;
    for (const TAmbienceStreamMetadata::TDelayedEffect &effect : m_DelayedEffects)
        delays.push_back(randomDelay(effect));
    // min_element needs a non-empty range, which the early return above ensures.
    const auto earliest =
        static_cast<std::size_t>(std::min_element(delays.begin(), delays.end()) - delays.begin());
    const ::shared::TMilliseconds smallest = delays[earliest];
    const TAmbienceStreamMetadata::TDelayedEffect first = m_DelayedEffects[earliest];
    for (std::size_t i = 0; i < m_DelayedEffects.size(); ++i) {
        const TAmbienceStreamMetadata::TDelayedEffect &effect = m_DelayedEffects[i];
        // Entries equal to the earliest one in both id and delay are drawn anew as well, not just
        // the earliest itself.
        if (effect.numericSoundEffectID == first.numericSoundEffectID &&
            effect.delayMilliseconds == first.delayMilliseconds)
            delays[i] = randomDelay(effect);
        else
            delays[i] -= smallest;
    }
    for (std::size_t i = 0; i < m_DelayedEffects.size(); ++i)
        schedule(now() + delays[i], m_DelayedEffects[i], "Append future ambience sound", delays[i]);
}

void TSoundControllerAmbienceStream::schedule(::shared::TMilliseconds time,
    const TAmbienceStreamMetadata::TDelayedEffect &effect, const char *message, ::shared::TMilliseconds delay)
{
    // Effect id 0 is not queued. The queue holds one effect for each point in time; emplace keeps
    // the one already there, and then nothing is logged.
    if (effect.numericSoundEffectID == 0 || !m_FutureSounds.emplace(time, effect).second)
        return;
    qCDebug(soundAmbienceCategory) << message
                                   << m_pSoundMetadataManager->numericSoundEffectDescription(
                                          effect.numericSoundEffectID)
                                   << "in" << delay / 1000 << "seconds";
}

// With cut the loop and the occasional sounds end at once; without it the loop fades and
// occasional sounds already playing run on. Those still waiting are dropped in both cases. The
// requested id stays, so that onSoundOptionsChanged can bring the stream back.
void TSoundControllerAmbienceStream::stopAmbienceStream(bool cut)
{
    // Returning here leaves no queue behind, because startAmbienceStream creates the player before
    // it schedules anything.
    if (!m_pLoopingPlayer)
        return;
    m_pLoopingPlayer->fadeOut();
    if (cut)
        m_pLoopingPlayer->endFadeOuts();
    // The held list takes over the player so that its fade can go on while the next stream gets a
    // player of its own.
    heldActivePlayers().push_back(std::move(m_pLoopingPlayer));
    m_FutureSounds.clear();
    if (cut)
        stopSingleShots();
    TSoundPlayerManager::releaseFinishedTokens(singleShotTokens());
}

void TSoundControllerAmbienceStream::update(const ::shared::TMilliseconds &now)
{
    TSoundControllerBase::update(now);
    if (m_pLoopingPlayer)
        m_pLoopingPlayer->update(now);
    // Plays what is due and queues each effect again. The new time counts from now, not from the
    // missed due time, so a long pause does not cause a burst of repeats. The loop ends because a
    // new delay is at least 1.
    while (!m_FutureSounds.empty() && m_FutureSounds.begin()->first <= now) {
        // Copied, because the erase in the next step destroys the queued entry.
        const TAmbienceStreamMetadata::TDelayedEffect effect = m_FutureSounds.begin()->second;
        m_FutureSounds.erase(m_FutureSounds.begin());
        TResolvedSoundEffect resolved = resolveNumericSound({ effect.numericSoundEffectID, {}, 0 });
        // Replaces the resolved volume with the ambience volume; the other modifiers and the pitch
        // stay as resolved.
        resolved.volumeModifiers.volume = static_cast<std::uint8_t>(m_pConfiguration->getAmbienceVolume());
        if (resolved.soundID != 0) {
            if (std::optional<TSoundPlayerToken> token =
                    playSingleShot(resolved.soundID, resolved.volumeModifiers, resolved.pitch)) {
                qCDebug(soundAmbienceCategory)
                    << "Play ambience numeric sound"
                    << m_pSoundMetadataManager->numericSoundEffectDescription(effect.numericSoundEffectID)
                    << "at" << now;
                singleShotTokens().push_back(std::move(*token));
            }
        }
        // Queued again even if nothing could be played, so a shortage of players costs one
        // occurrence and not the whole effect.
        const ::shared::TMilliseconds delay = randomDelay(effect);
        schedule(now + delay, effect, "Append future ambience numeric sound", delay);
    }
}

void TSoundControllerAmbienceStream::setStartScreenShown(bool shown)
{
    TSoundControllerBase::setStartScreenShown(shown);
    // Without this, a later change of options would start the old stream over the start screen.
    if (shown)
        m_RequestedStreamID = 0;
}

void TSoundControllerAmbienceStream::onSoundOptionsChanged()
{
    if (!isUsable()) {
        stopAmbienceStream(true);
        return;
    }
    // Covers a stream requested while ambience was off as well as one cut by an earlier change:
    // after the volume goes from 0 to 50 no loop is playing, so the requested stream starts.
    if (m_CurrentStreamID != m_RequestedStreamID || !isLoopPlaying())
        startAmbienceStream(false);
    const int volume = m_pConfiguration->getAmbienceVolume();
    if (m_pLoopingPlayer)
        m_pLoopingPlayer->setVolume(volume);
    // Sounds already playing follow the new volume too; only that one modifier is changed, so the
    // others keep their values.
    for (TSoundPlayerToken &token : singleShotTokens()) {
        token.player().modifyVolumeModifiers(
            [volume](TVolumeModifiers &modifiers) { modifiers.volume = static_cast<std::uint8_t>(volume); });
    }
    // Loops that are still fading out are among the held players.
    for (const std::unique_ptr<TActiveSoundPlayer> &pPlayer : heldActivePlayers())
        pPlayer->setVolume(volume);
}

TSoundControllerAmbienceObjectSound::~TSoundControllerAmbienceObjectSound() = default;

bool TSoundControllerAmbienceObjectSound::isUsable() const
{
    return isSoundEngineInitialized() && m_pConfiguration->getMasterVolume() > 0 &&
        m_pConfiguration->getAmbienceVolume() > 0 &&
        !m_pConfiguration->settings().disableAmbienceObjectSounds;
}

QString TSoundControllerAmbienceObjectSound::currentSoundText(const TActiveSoundPlayer &player) const
{
    return m_pSoundMetadataManager->soundDescription(player.currentSoundId());
}

// Records the new count and distance, then chooses the loop for that count and starts, keeps or
// fades it. It is also called with unchanged values from onSoundOptionsChanged to apply new
// options.
void TSoundControllerAmbienceObjectSound::ambienceObjectStreamCountChanged(
    TSoundEffectID streamID, std::size_t count, worldmap::TWorldMapExtentX nearestDistance)
{
    qCDebug(soundObjectSoundsCategory)
        << "TSoundControllerAmbienceObjectSound::ambienceObjectStreamCountChanged for object sound"
        << streamID << "new count:" << count << "distance:" << nearestDistance;
    auto found = m_Entries.find(streamID);
    if (found == m_Entries.end()) {
        // The session counts only the catalogue's streams; another id has no sound.
        const std::optional<TAmbienceObjectStreamMetadata> stream =
            m_pSoundMetadataManager->findAmbienceObjectStream(streamID);
        if (!stream)
            return;
        found = m_Entries.emplace(streamID, TObjectStreamEntry { *stream, count, nearestDistance, nullptr })
                    .first;
    }
    TObjectStreamEntry &entry = found->second;
    // Stored before the check for usability, so that the loop can be started from these values
    // once ambience is switched on.
    entry.count = count;
    entry.nearestDistance = nearestDistance;
    if (m_pConfiguration->getAmbienceVolume() == 0 || !isUsable())
        return;
    if (!entry.pPlayer)
        entry.pPlayer = createActiveSoundPlayer();
    TActiveSoundPlayer &player = *entry.pPlayer;
    const std::map<std::uint64_t, TSoundEffectID> &loops = entry.stream.loopingSoundByCount;
    if (count == 0 || loops.empty()) {
        if (player.isPlaying()) {
            qCDebug(soundObjectSoundsCategory).noquote()
                << CountChanged << "stop playing" << currentSoundText(player)
                << QStringLiteral("for object sound %1 with %2 objects").arg(streamID).arg(count);
            player.fadeOut();
        }
        return;
    }
    // Besides stopping the sound, this guards the std::prev below, which needs at least one
    // threshold at or under the count.
    if (count < loops.begin()->first) {
        if (player.isPlaying()) {
            qCDebug(soundObjectSoundsCategory).noquote()
                << CountChanged << "stop playing" << currentSoundText(player) << "for object sound"
                << streamID << QStringLiteral(" because %1 is below threshold").arg(count);
            player.fadeOut();
        }
        return;
    }
    // Takes the highest threshold not above the count. With thresholds 1, 5 and 10 and a count of
    // 7, upper_bound finds 10 and the step back gives the loop for 5.
    const TSoundEffectID loopID = std::prev(loops.upper_bound(count))->second;
    std::optional<TAcquiredSound> loop = m_pSoundManager->acquirePlayableSound(loopID);
    if (!loop || !loop->isUsable()) {
        qCDebug(soundObjectSoundsCategory).noquote()
            << CountChanged << "stop playing" << m_pSoundMetadataManager->soundDescription(loopID)
            << QStringLiteral("for object sound %1 due to invalid EffectInfo").arg(streamID);
        player.fadeOut();
        return;
    }
    // A count that changes within the same threshold keeps the loop running; only its volume and
    // distance are updated.
    if (loopID != player.currentSoundId()) {
        const TSoundSettings &settings = m_pConfiguration->settings();
        player.setFadeSettings(settings.ambienceObjectStreamFadeDuration, settings.fadeSteps);
        qCDebug(soundObjectSoundsCategory).noquote()
            << CountChanged << "start playing" << m_pSoundMetadataManager->soundDescription(loopID)
            << "for object sound" << streamID;
        player.setSound(std::move(*loop));
        player.setLooping(true);
    }
    updateVolumeForPlayer(player, nearestDistance);
    player.setVolume(m_pConfiguration->getAmbienceVolume());
}

void TSoundControllerAmbienceObjectSound::updateVolumeForPlayer(
    TActiveSoundPlayer &player, worldmap::TWorldMapExtentX nearestDistance)
{
    const TSoundSettings &settings = m_pConfiguration->settings();
    // With the built-in base of 100 and 10 per step, a distance of 3 gives 70, and 10 or more
    // gives 0. The wide type keeps negative results intact until they are clamped.
    const long long fade = static_cast<long long>(settings.distanceFadeBase) -
        static_cast<long long>(settings.distanceFadePerStep) * static_cast<long long>(nearestDistance);
    const int distance = static_cast<int>(std::clamp(fade, 0LL, 100LL));
    if (distance == player.getDistanceModifier())
        return;
    player.setDistanceModifier(distance);
    qCDebug(soundObjectSoundsCategory)
        << "TSoundControllerAmbienceObjectSound::updateVolumeForPlayer:"
        << "updating distance fade to" << distance << "for" << currentSoundText(player);
}

void TSoundControllerAmbienceObjectSound::stopAllAmbienceObjectSounds()
{
    qCDebug(soundObjectSoundsCategory)
        << "TSoundControllerAmbienceObjectSound::stopAllAmbienceObjectSounds()";
    for (auto &[streamID, entry] : m_Entries) {
        if (!entry.pPlayer)
            continue;
        entry.pPlayer->fadeOut();
        entry.pPlayer->endFadeOuts();
        // The entry stays with an empty player pointer and its last count, so a later report or
        // change of options can create a new player.
        heldActivePlayers().push_back(std::move(entry.pPlayer));
    }
}

void TSoundControllerAmbienceObjectSound::setStartScreenShown(bool shown)
{
    TSoundControllerBase::setStartScreenShown(shown);
    if (shown) {
        // Stopping comes first, as it moves the players to the held list before the entries are
        // forgotten.
        stopAllAmbienceObjectSounds();
        forgetAllEntries();
    }
}

void TSoundControllerAmbienceObjectSound::onSoundOptionsChanged()
{
    if (!isUsable()) {
        stopAllAmbienceObjectSounds();
        return;
    }
    const int volume = m_pConfiguration->getAmbienceVolume();
    for (auto &[streamID, entry] : m_Entries) {
        if (entry.pPlayer)
            entry.pPlayer->setVolume(volume);
        // The id is already in the map, so the call inserts nothing and the running iteration
        // stays valid.
        ambienceObjectStreamCountChanged(streamID, entry.count, entry.nearestDistance);
    }
}

void TSoundControllerAmbienceObjectSound::update(const ::shared::TMilliseconds &now)
{
    TSoundControllerBase::update(now);
    for (auto &[streamID, entry] : m_Entries) {
        if (entry.pPlayer)
            entry.pPlayer->update(now);
    }
}

} // namespace dravo::sound
