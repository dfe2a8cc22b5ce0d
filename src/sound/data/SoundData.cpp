/*
 * Tells which form a sound variant holds and whether a player can take it. Stored and playable
 * data share one template, which maps the held C++ type to its enum value at compile time.
 */
#include "sound/data/SoundData.h"

namespace dravo::sound {

namespace {

template<typename T>
constexpr ESoundDataType dataTypeOf()
{
    if constexpr (std::is_same_v<T, QFileInfo>)
        return SOUND_DATA_TYPE_FILE;
    else if constexpr (std::is_same_v<T, QByteArray>)
        return SOUND_DATA_TYPE_BYTES;
    else if constexpr (std::is_same_v<T, TRawSoundSamples>)
        return SOUND_DATA_TYPE_RAW_SAMPLES;
    else
        return SOUND_DATA_TYPE_SOUND_BUFFER;
}

template<typename TVariant>
std::optional<ESoundDataType> typeOf(const TVariant &data)
{
    return std::visit(
        [](const auto &value) -> std::optional<ESoundDataType> {
            using T = std::decay_t<decltype(value)>;
            // A state is no data, so it gives no form; callers use this to tell data from a state.
            if constexpr (std::is_same_v<T, ESoundDataState>)
                return std::nullopt;
            else
                return dataTypeOf<T>();
        },
        data);
}

} // namespace

std::optional<ESoundDataType> soundDataTypeOf(const TSoundData &data)
{
    return typeOf(data);
}

std::optional<ESoundDataType> soundDataTypeOf(const TPlayableSoundData &data)
{
    return typeOf(data);
}

// Loading data counts as usable although nothing can be played yet, since its entry is filled in
// later. The states not loaded and unavailable give false, as does a buffer object without a
// buffer, whose sample count is 0.
bool isUsablePlayableSoundData(const TPlayableSoundData &data)
{
    if (const auto *pFile = std::get_if<QFileInfo>(&data))
        return pFile->exists();
    if (const auto *pBytes = std::get_if<QByteArray>(&data))
        return !pBytes->isEmpty();
    if (const auto *pBuffer = std::get_if<TSoundBuffer>(&data))
        return pBuffer->getSampleCount() > 0;
    return isSoundDataState(data, SOUND_DATA_STATE_LOADING);
}

} // namespace dravo::sound
