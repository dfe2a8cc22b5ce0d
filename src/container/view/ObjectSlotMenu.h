#pragma once

#include "input/gameactions/GameActionType.h"

#include <vector>

namespace dravo::container {

// The context menu of an object slot, in inventory and container windows
// alike, by action type, with separators between groups.
const input::TGameActionTypes &objectSlotContextMenuLayout();

} // namespace dravo::container
