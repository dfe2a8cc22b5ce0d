/*
 * Builds outfit appearance types in which each sprite carries a predictable id, and reads that id
 * back from a sprite info. An outfit type gets a one-phase idle group and a two-phase moving group
 * from the same builder, so a test can work out the expected picture by arithmetic alone.
 */
#pragma once

#include "appearances/spriteinfo/TSpritesheetAppearanceInstanceSpriteInfo.h"
#include "appearances/types/TAppearanceType.h"

#include <memory>

// Outfit types whose sprite ids tell the drawn picture apart: the index in
// the group, plus firstID; walking sprites start at 100.
inline dravo::appearances::TFrameGroup outfitFrameGroup(std::uint32_t phases, std::uint32_t firstID)
{
    dravo::appearances::TFrameGroup group;
    group.m_PatternWidth = 4;
    group.m_PatternHeight = 1;
    group.m_PatternDepth = 2;
    group.m_Layers = 1;
    // Four pattern columns times depth two make 8 sprites a phase: the idle group takes firstID to
    // firstID + 7, the moving group 16 ids from firstID + 100.
    for (std::uint32_t i = 0; i < 4 * 2 * phases; ++i) {
        auto sprite = std::make_shared<dravo::sprites::TSpriteFromSpritesheetInfo>();
        sprite->m_SpriteID = firstID + i;
        group.m_Sprites.push_back(sprite);
    }
    if (phases > 1) {
        group.m_IsAnimated = true;
        group.m_Phases.assign(phases, { 100, 100 });
        group.m_TotalMinDuration = group.m_TotalMaxDuration = 100 * phases;
    }
    return group;
}

inline dravo::appearances::TAppearanceType outfitAppearanceType(std::uint32_t firstID, std::uint32_t shift)
{
    dravo::appearances::TAppearanceType type;
    type.m_Category = dravo::appearances::APPEARANCE_CATEGORY_OUTFIT;
    type.m_ShiftX = type.m_ShiftY = shift;
    type.m_FrameGroups[dravo::appearances::FRAME_GROUP_OUTFIT_IDLE] = outfitFrameGroup(1, firstID);
    type.m_FrameGroups[dravo::appearances::FRAME_GROUP_OUTFIT_MOVING] = outfitFrameGroup(2, firstID + 100);
    return type;
}

inline std::uint32_t spriteID(const std::shared_ptr<dravo::appearances::IAppearanceInstanceSpriteInfo> &pInfo)
{
    // The cast checks nothing at run time, so pInfo must be non-null and hold a spritesheet sprite
    // info.
    return static_cast<const dravo::appearances::TSpritesheetAppearanceInstanceSpriteInfo &>(*pInfo)
        .getSpriteID();
}
