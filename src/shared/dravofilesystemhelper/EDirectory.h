#pragma once

namespace dravo::shared {

// The program's directories. The values are stable: other parts refer to a
// directory by its index.
enum class EDirectory : int {
    ASSETS,
    MINIMAP,
    TEMPORARY_MINIMAP,
    CACHE,
    CONFIGURATION,
    LOG,
    CRASH_DUMP,
    STORE_IMAGES,
    THIRD_PARTY_LICENCES,
    ANGLE_V1,
    ANGLE_CURRENT,
    CHARACTER_DATA,
    SCREENSHOTS,
    TUTORIAL,
    SOUNDS,
};

} // namespace dravo::shared
