/*
 * Compares each value with the stored one, zero at first, and keeps changes.
 */
#include "shared/experience/TExperienceGainChangeTracker.h"

namespace dravo::shared {

bool TExperienceGainChangeTracker::update(double value)
{
    if (value == m_lastValue)
        return false;
    m_lastValue = value;
    return true;
}

} // namespace dravo::shared
