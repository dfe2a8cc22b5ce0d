/*
 * Reports the marker finished once it is stopped or the base effect ends.
 */
#include "appearances/instances/TTutorialFieldEffectInstance.h"

namespace dravo::appearances {

bool TTutorialFieldEffectInstance::isFinished() const
{
    return m_IsStopped || TFieldEffectInstance::isFinished();
}

} // namespace dravo::appearances
