/*
 * Lets a valid blessing bit through unchanged and throws for other numbers.
 */
#include "game/blessings/TBlessingDialogData.h"

#include "shared/valuetypes/CheckedEnum.h"

namespace dravo::game {

std::int32_t toBlessing(std::int32_t value)
{
    // Tries 1, 2, 4 and so on to 256, so 0, 3 and 512 match nothing.
    for (std::int32_t blessing = 1; blessing <= 256; blessing <<= 1) {
        if (value == blessing)
            return value;
    }
    throw shared::TUnhandledEnumValue("blessing");
}

} // namespace dravo::game
