#pragma once

#include <cstdint>

namespace shared {

// A character's vocation as the server sends it.
enum class EVocation : std::uint8_t {
    None = 0,
    Knight = 1,
    Paladin = 2,
    Sorcerer = 3,
    Druid = 4,
};

} // namespace shared
