// The sound back-end over SFML's audio module and OpenAL, built as a module
// of its own that the program loads as its sound is first asked for.
#include "sound/backend/ISoundBackend.h"

#include <QByteArray>
#include <QString>

#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Audio/SoundFileFactory.hpp>
#include <SFML/Audio/SoundFileReader.hpp>
#include <SFML/System/Err.hpp>
#include <SFML/System/MemoryInputStream.hpp>
#include <array>
#include <limits>

namespace dravo::sound {

namespace {

ESoundSourceStatus statusOf(sf::SoundSource::Status status)
{
    switch (status) {
    case sf::SoundSource::Playing:
        return ESoundSourceStatus::Playing;
    case sf::SoundSource::Paused:
        return ESoundSourceStatus::Paused;
    default:
        return ESoundSourceStatus::Stopped;
    }
}

class TSfmlSoundBuffer : public ISoundBuffer {
public:
    sf::SoundBuffer buffer;

    std::uint64_t getSampleCount() const override { return buffer.getSampleCount(); }
    int getDurationMilliseconds() const override { return buffer.getDuration().asMilliseconds(); }
};

// The operations every source has, over SFML's source of that kind.
template<typename TInterface, typename TSource>
class TSfmlSource : public TInterface {
public:
    void play() override { m_Source.play(); }
    void stop() override { m_Source.stop(); }
    ESoundSourceStatus getStatus() const override { return statusOf(m_Source.getStatus()); }
    float getVolume() const override { return m_Source.getVolume(); }
    void setVolume(float volume) override { m_Source.setVolume(volume); }
    float getPitch() const override { return m_Source.getPitch(); }
    void setPitch(float pitch) override { m_Source.setPitch(pitch); }
    void setLoop(bool loop) override { m_Source.setLoop(loop); }
    int getPlayingOffsetMilliseconds() const override { return m_Source.getPlayingOffset().asMilliseconds(); }
    void setPlayingOffsetMilliseconds(int milliseconds) override
    {
        m_Source.setPlayingOffset(sf::milliseconds(milliseconds));
    }

protected:
    TSource m_Source;
};

class TSfmlBufferedSource : public TSfmlSource<IBufferedSoundSource, sf::Sound> {
public:
    ~TSfmlBufferedSource() override
    {
        // The sound must let go of the buffer before its last owner may.
        m_Source.resetBuffer();
    }

    int getDurationMilliseconds() const override
    {
        return m_pBuffer ? m_pBuffer->getDurationMilliseconds() : 0;
    }

    void setBuffer(std::shared_ptr<const ISoundBuffer> pBuffer) override
    {
        m_Source.resetBuffer();
        // Every buffer is made by this back-end.
        m_pBuffer = std::static_pointer_cast<const TSfmlSoundBuffer>(std::move(pBuffer));
        if (m_pBuffer)
            m_Source.setBuffer(m_pBuffer->buffer);
    }

private:
    std::shared_ptr<const TSfmlSoundBuffer> m_pBuffer;
};

class TSfmlStreamedSource : public TSfmlSource<IStreamedSoundSource, sf::Music> {
public:
    int getDurationMilliseconds() const override { return m_Source.getDuration().asMilliseconds(); }
    bool openFromFile(const QString &path) override
    {
        return m_Source.openFromFile(path.toUtf8().toStdString());
    }
    bool openFromMemory(const QByteArray &bytes) override
    {
        return m_Source.openFromMemory(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }
};

class TSfmlSoundBackend : public ISoundBackend {
public:
    TSfmlSoundBackend()
    {
        // SFML registers its sound file readers on first use, without a
        // lock: two decoding jobs starting together could both register them
        // and corrupt the list. Asking for a reader of no data once, before
        // any job runs, registers them; the refusal it writes to SFML's error
        // stream is expected and kept out of the log.
        std::streambuf *pErrorOutput = sf::err().rdbuf(nullptr);
        const char none = 0;
        const std::unique_ptr<sf::SoundFileReader> pNoReader(
            sf::SoundFileFactory::createReaderFromMemory(&none, 0));
        sf::err().rdbuf(pErrorOutput);
    }

    std::shared_ptr<void> startAudio() override
    {
        // SFML runs its audio device while any of its objects lives: a short
        // silence keeps it running for the answer's keeper.
        const std::array<sf::Int16, 64> silence {};
        auto pWarmUp = std::make_shared<sf::SoundBuffer>();
        pWarmUp->loadFromSamples(silence.data(), silence.size(), 1, 44100);
        return pWarmUp;
    }

    std::unique_ptr<IBufferedSoundSource> createBufferedSource() override
    {
        return std::make_unique<TSfmlBufferedSource>();
    }

    std::unique_ptr<IStreamedSoundSource> createStreamedSource() override
    {
        return std::make_unique<TSfmlStreamedSource>();
    }

    std::shared_ptr<const ISoundBuffer> createBuffer(const TRawSoundSamples &samples) override
    {
        // SFML takes 32-bit channel counts and rates.
        if (samples.channelCount > std::numeric_limits<unsigned int>::max() ||
            samples.sampleRate > std::numeric_limits<unsigned int>::max())
            return nullptr;
        auto pBuffer = std::make_shared<TSfmlSoundBuffer>();
        if (!pBuffer->buffer.loadFromSamples(samples.samples.data(), samples.samples.size(),
                static_cast<unsigned int>(samples.channelCount),
                static_cast<unsigned int>(samples.sampleRate)))
            return nullptr;
        return pBuffer;
    }

    std::optional<TRawSoundSamples> decode(const QByteArray &bytes) override
    {
        sf::MemoryInputStream stream;
        stream.open(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        sf::SoundBuffer buffer;
        if (!buffer.loadFromStream(stream))
            return std::nullopt;
        const sf::Int16 *pSamples = buffer.getSamples();
        TRawSoundSamples samples;
        samples.samples.assign(pSamples, pSamples + buffer.getSampleCount());
        samples.channelCount = buffer.getChannelCount();
        samples.sampleRate = buffer.getSampleRate();
        return samples;
    }
};

} // namespace

} // namespace dravo::sound

extern "C" __attribute__((visibility("default"))) dravo::sound::ISoundBackend *dravoCreateSoundBackend()
{
    return new dravo::sound::TSfmlSoundBackend();
}
