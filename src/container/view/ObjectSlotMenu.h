#pragma once

#include <vector>

namespace dravo::container {

// The context menu of an object slot, in inventory and container windows
// alike, by action type, with separators between groups.
const std::vector<int> &objectSlotContextMenuLayout();

} // namespace dravo::container
