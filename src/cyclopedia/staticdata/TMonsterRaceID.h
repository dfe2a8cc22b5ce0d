#pragma once

#include <cstdint>

namespace dravo::cyclopedia {

// The monster races of the static data, bosses included.
using TMonsterRaceID = std::uint16_t;

} // namespace dravo::cyclopedia
