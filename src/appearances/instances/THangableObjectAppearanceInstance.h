#pragma once

#include "appearances/instances/TObjectAppearanceInstance.h"

namespace dravo::appearances {

// A picture or torch hanging on a south or east wall.
class THangableObjectAppearanceInstance : public TObjectAppearanceInstance {
public:
    using TObjectAppearanceInstance::TObjectAppearanceInstance;

    virtual void setHookDirection(std::uint8_t direction);
    virtual std::uint8_t getHookDirection() const;

private:
    std::uint32_t m_HookDirection = 0;
};

} // namespace dravo::appearances
