#include "game/blessings/TBlessingDialogData.h"

#include <stdexcept>

namespace dravo::game {

std::int32_t toBlessing(std::int32_t value)
{
    for (std::int32_t blessing = 1; blessing <= 256; blessing <<= 1) {
        if (value == blessing)
            return value;
    }
    throw std::invalid_argument("Invalid enum value");
}

} // namespace dravo::game
