/*
 * Carries two values for callers to read, with no setters: an object with other charges needs a
 * new instance.
 */
#pragma once

#include "appearances/instances/TObjectAppearanceInstance.h"

namespace dravo::appearances {

// An object used up by charges.
class TWearoutObjectAppearanceInstance : public TObjectAppearanceInstance {
public:
    TWearoutObjectAppearanceInstance(const TAppearanceType &type, std::uint32_t charges, bool isNotYetUsed,
        const TAnimationInfo &animationInfo);

    std::uint32_t getCharges() const { return m_Charges; }
    bool isNotYetUsed() const { return m_IsNotYetUsed; }

private:
    // Set at construction; nothing in this class counts it down.
    std::uint32_t m_Charges;
    bool m_IsNotYetUsed;
};

} // namespace dravo::appearances
