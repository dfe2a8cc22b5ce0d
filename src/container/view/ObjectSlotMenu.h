#pragma once

#include <vector>

namespace dravo::container {

// The context menu of an object slot, in inventory and container windows
// alike, by action type; 1 stands for a separator.
const std::vector<int> &objectSlotContextMenuLayout();

} // namespace dravo::container
