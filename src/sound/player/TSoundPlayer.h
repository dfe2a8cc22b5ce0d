#pragma once

#include "sound/manager/TPlayableSoundToken.h"
#include "sound/player/TVolumeModifiers.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace dravo::sound {

// One audio source of the client. It plays the sound it was given, either
// from a sound buffer or streamed from a file or from bytes in memory, as the
// form of the sound's playable data asks. Sources are never placed in space:
// distance and fades are expressed through the volume alone.
class TSoundPlayer : public QObject {
    Q_OBJECT

public:
    TSoundPlayer();
    ~TSoundPlayer() override;

    // Whether it holds a sound with the argument's sound id.
    virtual bool hasSound(const TAcquiredSound &sound) const;
    virtual ISoundSource &soundSource();
    virtual const ISoundSource &soundSource() const;

    // Takes over a sound with a registered token (else throws
    // std::logic_error); a sound of the same id leaves everything as it is.
    void setSound(TAcquiredSound &&sound);
    // Waits when the sound's data is still loading.
    void play();
    void stop();
    // Builds the source anew from the sound's current data and starts a
    // waiting playback once the data has arrived.
    void refreshSource();
    // Back to the pool state: stopped, no sound, pitch 1, full volume, not looping.
    void reset();

    void applyVolume();
    void modifyVolumeModifiers(const std::function<void(TVolumeModifiers &)> &modify);
    void setVolumeModifiers(const TVolumeModifiers &modifiers);
    const TVolumeModifiers &getVolumeModifiers() const { return m_VolumeModifiers; }
    void setLooping(bool looping);
    bool isLooping() const { return m_Looping; }
    void setPitch(float pitch);
    float getPitch() const { return m_Pitch; }
    int playingOffset() const;
    void setPlayingOffset(int milliseconds);
    int duration() const;
    bool isWaitingForData() const { return m_WaitingForData; }
    bool isPlaying() const;
    // Waits for data or plays: the pool does not take it back yet.
    bool isBusy() const { return m_WaitingForData || isPlaying(); }
    const std::optional<TAcquiredSound> &getSound() const { return m_Sound; }
    bool isStreaming() const;

private:
    void releaseSound();
    void detachBuffer();
    // The source of that kind, made by the back-end with the player's loop,
    // volume and pitch when the player holds the other kind.
    template<typename TSource>
    TSource &sourceOfKind(std::unique_ptr<TSource> (ISoundBackend::*create)());
    void openStream(const TPlayableSoundData &data);

    std::variant<std::unique_ptr<IBufferedSoundSource>, std::unique_ptr<IStreamedSoundSource>> m_Source;
    std::optional<TAcquiredSound> m_Sound;
    bool m_WaitingForData = false;
    bool m_Looping = false;
    TVolumeModifiers m_VolumeModifiers;
    float m_Pitch = 1.0f;
};

} // namespace dravo::sound
