#pragma once

#include <cstdint>

namespace dravo::creatures {

// Identifies one battle-list widget of the character.
using TBattleListID = std::uint8_t;

} // namespace dravo::creatures
