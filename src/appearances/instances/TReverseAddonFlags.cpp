/*
 * Looks up the flag of one direction; a disabled set and a direction above 3 both give false,
 * meaning the usual add-on order.
 */
#include "appearances/instances/TReverseAddonFlags.h"

namespace dravo::appearances {

bool TReverseAddonFlags::isReversed(std::uint32_t direction) const
{
    if (!m_IsEnabled)
        return false;
    switch (direction) {
    case 0:
        return m_North;
    case 1:
        return m_East;
    case 2:
        return m_South;
    case 3:
        return m_West;
    default:
        return false;
    }
}

} // namespace dravo::appearances
