#pragma once

#include <cstdint>

namespace dravo::common {

// The market or cyclopedia category of an object. 1 to 26 are the item
// categories of the appearances file; the market owns the values not named here.
enum EObjectCategory : std::int32_t {
    OBJECT_CATEGORY_NONE = 0,
    OBJECT_CATEGORY_FIRST_ITEM_CATEGORY = 1,
    OBJECT_CATEGORY_LAST_ITEM_CATEGORY = 26,
    OBJECT_CATEGORY_UNSORTED = 28,
    OBJECT_CATEGORY_GOLD = 30,
};

} // namespace dravo::common
