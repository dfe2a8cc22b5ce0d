#pragma once

#include <cstdint>

namespace dravo::container {

// How the server sorts a container; the numbers are the protocol's and the
// order of the window's sort menu.
enum EContainerSortCriteria : std::int32_t {
    SORT_NAME_ASCENDING = 0,
    SORT_NAME_DESCENDING = 1,
    SORT_WEIGHT_ASCENDING = 2,
    SORT_WEIGHT_DESCENDING = 3,
    SORT_EXPIRY_ASCENDING = 4,
    SORT_EXPIRY_DESCENDING = 5,
    SORT_STACK_SIZE_ASCENDING = 6,
    SORT_STACK_SIZE_DESCENDING = 7,
};

} // namespace dravo::container
