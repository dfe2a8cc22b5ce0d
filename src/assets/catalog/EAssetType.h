#pragma once

#include <cstdint>

namespace dravo::assets {

// The loading code compares these numbers; the values are fixed.
enum EAssetType : std::int32_t {
    INVALID = 0,
    SPRITESHEET = 1,
    APPEARANCES = 2,
    CONTENT_CATALOG = 3,
    SOUND_CATALOG = 4,
    STATIC_DATA = 5,
    STATIC_MAP_DATA = 6,
    MAP = 7,
    MAP_RESOURCE = 8,
    SOUNDS = 9,
    SOUND = 10,
};

} // namespace dravo::assets
