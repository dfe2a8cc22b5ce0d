/*
 * Turns a hook direction into a column of the sprite grid, limited to the columns the group has.
 */
#include "appearances/instances/THangableObjectAppearanceInstance.h"

#include "appearances/spritesequence/TAppearanceInstanceSpriteSequence.h"

#include <algorithm>

namespace dravo::appearances {

void THangableObjectAppearanceInstance::setHookDirection(std::uint8_t direction)
{
    // Stored before limiting, so the getter returns the direction as given. With a width of 2,
    // direction 5 shows column 1 but still reads back as 5.
    m_HookDirection = direction;
    const auto lastColumn = static_cast<std::uint8_t>(m_pSpriteSequence->getFrameGroup().m_PatternWidth - 1);
    setPattern({ std::min(direction, lastColumn), 0, 0 });
}

std::uint8_t THangableObjectAppearanceInstance::getHookDirection() const
{
    return static_cast<std::uint8_t>(m_HookDirection);
}

} // namespace dravo::appearances
