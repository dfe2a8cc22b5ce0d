#include "sound/data/SoundData.h"

namespace dravo::sound {

bool isUsablePlayableSoundData(const TPlayableSoundData &data)
{
    switch (data.index()) {
    case SOUND_DATA_TYPE_FILE:
        return std::get<QFileInfo>(data).exists();
    case SOUND_DATA_TYPE_BYTES:
        return !std::get<QByteArray>(data).isEmpty();
    case SOUND_DATA_TYPE_SOUND_BUFFER:
        return std::get<sf::SoundBuffer>(data).getSampleCount() > 0;
    default:
        return isSoundDataState(data, SOUND_DATA_STATE_LOADING);
    }
}

} // namespace dravo::sound
