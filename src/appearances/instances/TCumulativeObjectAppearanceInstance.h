#pragma once

#include "appearances/instances/TObjectAppearanceInstance.h"

namespace dravo::appearances {

// A pile whose picture grows with its count.
class TCumulativeObjectAppearanceInstance : public TObjectAppearanceInstance {
public:
    TCumulativeObjectAppearanceInstance(
        const TAppearanceType &type, std::uint8_t count, const TAnimationInfo &animationInfo);

    std::uint8_t getCount() const { return m_Count; }

private:
    std::uint8_t m_Count;
};

} // namespace dravo::appearances
