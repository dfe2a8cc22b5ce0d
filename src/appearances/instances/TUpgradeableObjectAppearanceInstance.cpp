/*
 * Remembers the tier given at construction; sprite, pattern and animation are left to the object
 * base, which isn't told of it.
 */
#include "appearances/instances/TUpgradeableObjectAppearanceInstance.h"

namespace dravo::appearances {

TUpgradeableObjectAppearanceInstance::TUpgradeableObjectAppearanceInstance(
    const TAppearanceType &type, std::uint8_t tier, const TAnimationInfo &animationInfo)
    : TObjectAppearanceInstance(type, animationInfo)
    , m_Tier(tier)
{
}

} // namespace dravo::appearances
