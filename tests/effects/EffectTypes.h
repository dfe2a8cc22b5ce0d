#pragma once

#include "appearances/types/TAppearanceType.h"

#include <cstdint>
#include <memory>

namespace dravo::test {

// An effect type of the given id. With one phase it has no animation, so an
// instance of it is finished at once; with more phases each lasts 100 ms and
// the animation loops as loopKind says.
inline dravo::appearances::TAppearanceType effectType(
    std::uint16_t id, int phases, std::int32_t loopKind = dravo::appearances::ANIMATION_LOOP_INFINITE)
{
    using namespace dravo::appearances;
    TAppearanceType type;
    type.m_ID = id;
    type.m_Category = APPEARANCE_CATEGORY_EFFECT;
    TFrameGroup &group = type.m_FrameGroups[FRAME_GROUP_OBJECT_INITIAL];
    for (int i = 0; i < phases; ++i)
        group.m_Sprites.push_back(std::make_shared<dravo::sprites::TSpriteFromSpritesheetInfo>());
    if (phases > 1) {
        group.m_IsAnimated = true;
        group.m_Phases.assign(static_cast<std::size_t>(phases), { 100, 100 });
        group.m_TotalMinDuration = group.m_TotalMaxDuration = 100 * phases;
        group.m_LoopKind = loopKind;
        group.m_LoopCount = 1;
    }
    return type;
}

} // namespace dravo::test
