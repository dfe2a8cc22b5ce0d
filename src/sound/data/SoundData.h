#pragma once

#include "sound/metadata/ESoundDataType.h"

#include <QByteArray>
#include <QFileInfo>

#include <SFML/Audio/SoundBuffer.hpp>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace dravo::sound {

// Decoded 16-bit samples, interleaved by channel.
struct TRawSoundSamples {
    std::vector<std::int16_t> samples;
    std::uint64_t channelCount = 0;
    std::uint64_t sampleRate = 0;
};

// What an entry holds while it has no data of the form it needs.
enum ESoundDataState {
    SOUND_DATA_STATE_NOT_LOADED = 0, // can be produced on demand
    SOUND_DATA_STATE_LOADING = 1, // a conversion job runs
    SOUND_DATA_STATE_UNAVAILABLE = 2, // nothing to produce it from, or producing it failed
};

// The alternatives follow the order of ESoundDataType.
using TSoundData = std::variant<QFileInfo, QByteArray, TRawSoundSamples, ESoundDataState>;
using TPlayableSoundData = std::variant<QFileInfo, QByteArray, sf::SoundBuffer, ESoundDataState>;
using TIntermediateSoundData =
    std::optional<std::variant<QFileInfo, QByteArray, TRawSoundSamples, sf::SoundBuffer>>;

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
