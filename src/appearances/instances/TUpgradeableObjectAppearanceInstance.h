/*
 * Attaches a tier to an object instance, for callers that hold this type to read back.
 */
#pragma once

#include "appearances/instances/TObjectAppearanceInstance.h"

namespace dravo::appearances {

class TUpgradeableObjectAppearanceInstance : public TObjectAppearanceInstance {
public:
    TUpgradeableObjectAppearanceInstance(
        const TAppearanceType &type, std::uint8_t tier, const TAnimationInfo &animationInfo);

    std::uint8_t getTier() const { return m_Tier; }

private:
    // Fixed at construction, for there is no setter.
    std::uint8_t m_Tier;
};

} // namespace dravo::appearances
