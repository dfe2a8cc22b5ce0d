#pragma once

#include "sound/backend/ISoundBackend.h"
#include "sound/metadata/ESoundDataType.h"

#include <QByteArray>
#include <QFileInfo>

#include <cstdint>
#include <memory>
#include <optional>
#include <variant>

namespace dravo::sound {

// A sound buffer of the audio library. Copies share the one buffer, which
// lives as long as a copy or a source playing it.
class TSoundBuffer {
public:
    TSoundBuffer() = default;
    explicit TSoundBuffer(std::shared_ptr<const ISoundBuffer> pBuffer)
        : m_pBuffer(std::move(pBuffer))
    {
    }

    std::uint64_t getSampleCount() const { return m_pBuffer ? m_pBuffer->getSampleCount() : 0; }
    const std::shared_ptr<const ISoundBuffer> &buffer() const { return m_pBuffer; }

private:
    std::shared_ptr<const ISoundBuffer> m_pBuffer;
};

// What an entry holds while it has no data of the form it needs.
enum ESoundDataState {
    SOUND_DATA_STATE_NOT_LOADED = 0, // can be produced on demand
    SOUND_DATA_STATE_LOADING = 1, // a conversion job runs
    SOUND_DATA_STATE_UNAVAILABLE = 2, // nothing to produce it from, or producing it failed
};

// The alternatives follow the order of ESoundDataType.
using TSoundData = std::variant<QFileInfo, QByteArray, TRawSoundSamples, ESoundDataState>;
using TPlayableSoundData = std::variant<QFileInfo, QByteArray, TSoundBuffer, ESoundDataState>;
using TIntermediateSoundData =
    std::optional<std::variant<QFileInfo, QByteArray, TRawSoundSamples, TSoundBuffer>>;

// The form of the data; a state has none.
std::optional<ESoundDataType> soundDataTypeOf(const TSoundData &data);
std::optional<ESoundDataType> soundDataTypeOf(const TPlayableSoundData &data);

inline bool isSoundDataState(const TPlayableSoundData &data, ESoundDataState state)
{
    const auto *pState = std::get_if<ESoundDataState>(&data);
    return pState != nullptr && *pState == state;
}

// Whether a player can be given this data: a file that exists, bytes, a
// buffer with samples, or data that is still being produced.
bool isUsablePlayableSoundData(const TPlayableSoundData &data);

} // namespace dravo::sound

Q_DECLARE_METATYPE(dravo::sound::TSoundData)
Q_DECLARE_METATYPE(dravo::sound::TPlayableSoundData)
