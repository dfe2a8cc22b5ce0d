/*
 * Wraps one back-end source, buffered or streamed, and keeps it matched to the sound held in
 * m_Sound. setSound() takes over the sound and prepares the source, and play() either starts it
 * or, while the data is loading, only sets m_WaitingForData. A later refreshSource() then starts
 * the playback. Loop, volume and pitch are kept in the player as well, because the source may be
 * replaced when the form of the data changes.
 */
#include "sound/player/TSoundPlayer.h"

#include "sound/backend/SoundBackend.h"

#include <QDebug>

#include <cmath>
#include <stdexcept>

namespace dravo::sound {

TSoundPlayer::TSoundPlayer()
    : m_Source(soundBackend().createBufferedSource())
{
}

TSoundPlayer::~TSoundPlayer()
{
    // The source must not read bytes the released token lets go.
    m_Source = std::unique_ptr<IBufferedSoundSource>();
    // The source pointer is null by now and soundSource() would dereference it, so nothing called
    // from here on may use the source.
    releaseSound();
}

bool TSoundPlayer::hasSound(const TAcquiredSound &sound) const
{
    return m_Sound && m_Sound->metadata.soundID == sound.metadata.soundID;
}

ISoundSource &TSoundPlayer::soundSource()
{
    return std::visit([](auto &pSource) -> ISoundSource & { return *pSource; }, m_Source);
}

const ISoundSource &TSoundPlayer::soundSource() const
{
    return std::visit([](const auto &pSource) -> const ISoundSource & { return *pSource; }, m_Source);
}

bool TSoundPlayer::isStreaming() const
{
    return std::holds_alternative<std::unique_ptr<IStreamedSoundSource>>(m_Source);
}

bool TSoundPlayer::isPlaying() const
{
    return soundSource().getStatus() == ESoundSourceStatus::Playing;
}

// With an equal sound id the argument is not moved from and stays with the caller. The token is
// checked before anything changes, so after the exception the player still holds its old sound.
void TSoundPlayer::setSound(TAcquiredSound &&sound)
{
    if (hasSound(sound))
        return;
    if (!sound.token.isRegistered())
        throw std::logic_error("a sound player takes only sounds with a registered token");
    releaseSound();
    m_Sound.emplace(TAcquiredSound { std::move(sound.token), std::move(sound.metadata) });
    sound.metadata = TSoundFileMetadata();
    refreshSource();
}

void TSoundPlayer::play()
{
    if (m_Sound && m_Sound->isLoading()) {
        // The source is left alone; refreshSource() starts it once the data is there.
        m_WaitingForData = true;
        return;
    }
    refreshSource();
    soundSource().play();
}

void TSoundPlayer::stop()
{
    if (m_WaitingForData || isPlaying())
        soundSource().stop();
    // Cancels a waiting playback too, or data arriving later would start a sound that was stopped.
    m_WaitingForData = false;
}

// The new source replaces the old one in m_Source before the settings are applied, so
// applyVolume() already reaches the new one. Loop and pitch go directly to the source because
// setLooping() and setPitch() return early when the player's value is unchanged.
template<typename TSource>
TSource &TSoundPlayer::sourceOfKind(std::unique_ptr<TSource> (ISoundBackend::*create)())
{
    if (auto *pSource = std::get_if<std::unique_ptr<TSource>>(&m_Source))
        return **pSource;
    TSource &source = *m_Source.emplace<std::unique_ptr<TSource>>((soundBackend().*create)());
    source.setLoop(m_Looping);
    applyVolume();
    source.setPitch(m_Pitch);
    return source;
}

// Requires a held sound. A stream that can't be opened is only logged; the caller isn't told.
void TSoundPlayer::openStream(const TPlayableSoundData &data)
{
    IStreamedSoundSource &music = sourceOfKind(&ISoundBackend::createStreamedSource);
    const TSoundEffectID soundID = m_Sound->metadata.soundID;
    if (const auto *pFile = std::get_if<QFileInfo>(&data)) {
        const QString path = pFile->absoluteFilePath();
        if (!music.openFromFile(path))
            qDebug() << "Can't load sound stream" << soundID << "from" << path;
    } else {
        // The bytes belong to the cache entry, which the token keeps alive.
        if (!music.openFromMemory(std::get<QByteArray>(data)))
            qDebug() << "Can't load sound stream" << soundID << "from memory";
    }
}

void TSoundPlayer::refreshSource()
{
    if (!m_Sound || !m_Sound->isUsable()) {
        if (m_WaitingForData || isPlaying())
            soundSource().stop();
        detachBuffer();
        // Nothing will arrive for it: the pool takes the player back.
        m_WaitingForData = false;
        return;
    }
    if (!m_WaitingForData && isPlaying())
        soundSource().stop();
    const TPlayableSoundData &data = m_Sound->token.getPlayableData();
    if (std::holds_alternative<QFileInfo>(data) || std::holds_alternative<QByteArray>(data))
        openStream(data);
    else if (const auto *pBuffer = std::get_if<TSoundBuffer>(&data))
        sourceOfKind(&ISoundBackend::createBufferedSource).setBuffer(pBuffer->buffer());
    // The pool manager refreshes every waiting player whenever the playable sounds change, so this
    // call may be due to another sound. While its own data is loading, the player goes on waiting.
    if (!m_WaitingForData || m_Sound->isLoading())
        return;
    soundSource().play();
    m_WaitingForData = false;
}

void TSoundPlayer::detachBuffer()
{
    if (auto *pSound = std::get_if<std::unique_ptr<IBufferedSoundSource>>(&m_Source); pSound && *pSound)
        (*pSound)->setBuffer(nullptr);
}

void TSoundPlayer::reset()
{
    m_WaitingForData = false;
    // Stopping comes before the modifiers go back to 100, or a faded-out sound would be heard
    // again at full volume.
    soundSource().stop();
    if (m_Pitch != 1.0f)
        setPitch(1.0f);
    m_VolumeModifiers = TVolumeModifiers();
    applyVolume();
    stop();
    detachBuffer();
    if (m_Looping)
        setLooping(false);
    // Comes last, after the buffer is detached, because releasing the token may let go of the data
    // the source was using.
    releaseSound();
}

void TSoundPlayer::releaseSound()
{
    m_Sound.reset();
}

void TSoundPlayer::applyVolume()
{
    const float volume = effectiveVolume(m_VolumeModifiers);
    ISoundSource &source = soundSource();
    // Both sides are whole percentages, which a float holds exactly, so comparing them directly
    // works.
    if (source.getVolume() != volume)
        source.setVolume(volume);
}

void TSoundPlayer::modifyVolumeModifiers(const std::function<void(TVolumeModifiers &)> &modify)
{
    modify(m_VolumeModifiers);
    applyVolume();
}

void TSoundPlayer::setVolumeModifiers(const TVolumeModifiers &modifiers)
{
    if (modifiers == m_VolumeModifiers)
        return;
    m_VolumeModifiers = modifiers;
    applyVolume();
}

void TSoundPlayer::setLooping(bool looping)
{
    if (looping == m_Looping)
        return;
    // Remembered here so that sourceOfKind() can pass it on to a source created later.
    m_Looping = looping;
    soundSource().setLoop(looping);
}

void TSoundPlayer::setPitch(float pitch)
{
    if (pitch == m_Pitch)
        return;
    m_Pitch = pitch;
    soundSource().setPitch(pitch);
}

int TSoundPlayer::playingOffset() const
{
    return soundSource().getPlayingOffsetMilliseconds();
}

void TSoundPlayer::setPlayingOffset(int milliseconds)
{
    soundSource().setPlayingOffsetMilliseconds(milliseconds);
}

int TSoundPlayer::duration() const
{
    return soundSource().getDurationMilliseconds();
}

} // namespace dravo::sound
