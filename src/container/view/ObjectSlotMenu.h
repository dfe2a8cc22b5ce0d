#pragma once

#include "input/gameactions/GameActionType.h"

#include <vector>

namespace dravo::container {

// The context menus of object slots by action type, with separators between
// groups. The inventory opens a container only in a window of its own; a
// container window also opens one in its own place and offers what only a
// container's slots have: wrapping, rotating, the show-off socket, quick loot
// and stowing a whole type.
const input::TGameActionTypes &inventorySlotContextMenuLayout();
const input::TGameActionTypes &containerSlotContextMenuLayout();

} // namespace dravo::container
