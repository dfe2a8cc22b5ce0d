#pragma once

#include <cstdint>

namespace dravo::creatures {

// Identifies one battle-list widget of the character. The sidebar options
// keep every list's options under it, so it stands with them, below the
// creatures.
using TBattleListID = std::uint8_t;

} // namespace dravo::creatures
