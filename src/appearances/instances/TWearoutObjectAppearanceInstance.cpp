/*
 * Keeps the charges and the not-yet-used flag given at construction; neither is passed to the
 * object base, which determines the look.
 */
#include "appearances/instances/TWearoutObjectAppearanceInstance.h"

namespace dravo::appearances {

TWearoutObjectAppearanceInstance::TWearoutObjectAppearanceInstance(const TAppearanceType &type,
    std::uint32_t charges, bool isNotYetUsed, const TAnimationInfo &animationInfo)
    : TObjectAppearanceInstance(type, animationInfo)
    , m_Charges(charges)
    , m_IsNotYetUsed(isNotYetUsed)
{
}

} // namespace dravo::appearances
