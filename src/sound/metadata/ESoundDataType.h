#pragma once

namespace dravo::sound {

// The form in which the data of a sound file is kept or handed to a player.
enum ESoundDataType {
    SOUND_DATA_TYPE_FILE = 0,
    SOUND_DATA_TYPE_BYTES = 1,
    SOUND_DATA_TYPE_RAW_SAMPLES = 2,
    SOUND_DATA_TYPE_SOUND_BUFFER = 3,
};

} // namespace dravo::sound
