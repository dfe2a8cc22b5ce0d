/*
 * Sorts action bar numbers 1 to 9 into three groups of three; 0 and 10 upwards belong to none.
 */
#include "input/actionbars/ActionBarGroups.h"

namespace dravo::input {

bool isBottomActionBar(std::uint8_t actionBar)
{
    return actionBar >= 1 && actionBar <= 3;
}

bool isLeftActionBar(std::uint8_t actionBar)
{
    return actionBar >= 4 && actionBar <= 6;
}

bool isRightActionBar(std::uint8_t actionBar)
{
    return actionBar >= 7 && actionBar <= 9;
}

} // namespace dravo::input
