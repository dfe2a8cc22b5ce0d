#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QByteArray;
class QString;

namespace dravo::sound {

// Decoded 16-bit samples, interleaved by channel.
struct TRawSoundSamples {
    std::vector<std::int16_t> samples;
    std::uint64_t channelCount = 0;
    std::uint64_t sampleRate = 0;
};

// Samples held by the audio library, ready to be played. Never changed once
// made, so that any number of sources can play it.
class ISoundBuffer {
public:
    virtual ~ISoundBuffer() = default;

    virtual std::uint64_t getSampleCount() const = 0;
    virtual int getDurationMilliseconds() const = 0;
};

enum class ESoundSourceStatus { Stopped, Paused, Playing };

// One audio source of the audio library. Its volume is a percentage, 0 to 100.
class ISoundSource {
public:
    virtual ~ISoundSource() = default;

    virtual void play() = 0;
    virtual void stop() = 0;
    virtual ESoundSourceStatus getStatus() const = 0;
    virtual float getVolume() const = 0;
    virtual void setVolume(float volume) = 0;
    virtual float getPitch() const = 0;
    virtual void setPitch(float pitch) = 0;
    virtual void setLoop(bool loop) = 0;
    virtual int getPlayingOffsetMilliseconds() const = 0;
    virtual void setPlayingOffsetMilliseconds(int milliseconds) = 0;
    virtual int getDurationMilliseconds() const = 0;
};

// A source that plays a buffer; it keeps the buffer alive while it has it.
class IBufferedSoundSource : public ISoundSource {
public:
    // Null takes the buffer away; the source stops first.
    virtual void setBuffer(std::shared_ptr<const ISoundBuffer> pBuffer) = 0;
};

// A source that decodes an encoded sound as it plays it.
class IStreamedSoundSource : public ISoundSource {
public:
    virtual bool openFromFile(const QString &path) = 0;
    // The bytes must outlive the stream, or the next file or bytes it opens.
    virtual bool openFromMemory(const QByteArray &bytes) = 0;
};

// The audio library behind the client's sound. Sources are made on the main
// thread; buffers are made and sounds decoded on any thread.
class ISoundBackend {
public:
    virtual ~ISoundBackend() = default;

    // Starts the library on the default output device with a short silence,
    // and keeps it started while the answer is kept, so that the sources made
    // meanwhile find it running and the first real sound does not wait for it.
    virtual std::shared_ptr<void> startAudio() = 0;
    virtual std::unique_ptr<IBufferedSoundSource> createBufferedSource() = 0;
    virtual std::unique_ptr<IStreamedSoundSource> createStreamedSource() = 0;
    // None when the library refuses the samples.
    virtual std::shared_ptr<const ISoundBuffer> createBuffer(const TRawSoundSamples &samples) = 0;
    // The samples of an encoded sound file (WAV, Ogg Vorbis, FLAC); none when
    // the bytes are no sound the library reads.
    virtual std::optional<TRawSoundSamples> decode(const QByteArray &bytes) = 0;
};

} // namespace dravo::sound

// The module that holds the audio library makes its one back-end with this
// function, which the program looks up by this name.
#define DRAVO_SOUND_BACKEND_FACTORY "dravoCreateSoundBackend"
