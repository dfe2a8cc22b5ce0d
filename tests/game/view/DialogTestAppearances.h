/*
 * Builds minimal appearance types and instances for tests that need an object or an outfit but no
 * real appearance data. Both public methods have addType create the type with one sprite in its
 * first frame group, then complete the type and wrap it in an instance. The types stay here while
 * the instances go out, so a fixture declares this set before whatever holds the instances.
 */
#pragma once

#include "appearances/instances/TCustomizableOutfitAppearanceInstance.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "appearances/types/TAppearanceType.h"
#include "sprites/spritesheet/TSpriteFromSpritesheetInfo.h"

#include <deque>
#include <functional>
#include <memory>

// Objects and outfits of made-up types for the dialogs' tests. Instances
// refer to their type, so the types live as long as this set.
class TDialogTestAppearances {
public:
    // An object type; `configure` sets the flags a test needs.
    std::shared_ptr<dravo::appearances::TObjectAppearanceInstance> object(
        std::uint16_t id, const std::function<void(dravo::appearances::TAppearanceType &)> &configure = {})
    {
        dravo::appearances::TAppearanceType &type =
            addType(id, dravo::appearances::FRAME_GROUP_OBJECT_INITIAL);
        if (configure)
            configure(type);
        return std::make_shared<dravo::appearances::TObjectAppearanceInstance>(
            type, dravo::appearances::TAnimationInfo {});
    }

    std::shared_ptr<dravo::appearances::TCustomizableOutfitAppearanceInstance> outfit(
        std::uint16_t id, const dravo::appearances::TOutfitConfiguration &configuration = {})
    {
        dravo::appearances::TAppearanceType &type = addType(id, dravo::appearances::FRAME_GROUP_OUTFIT_IDLE);
        // The moving group is a copy of the idle one, so an outfit finds a sprite whether it
        // stands or walks.
        type.m_FrameGroups[dravo::appearances::FRAME_GROUP_OUTFIT_MOVING] =
            type.m_FrameGroups[dravo::appearances::FRAME_GROUP_OUTFIT_IDLE];
        return std::make_shared<dravo::appearances::TCustomizableOutfitAppearanceInstance>(
            type, 2, configuration, dravo::appearances::TAnimationInfo {});
    }

private:
    dravo::appearances::TAppearanceType &addType(std::uint16_t id, dravo::appearances::EFrameGroupKey group)
    {
        dravo::appearances::TAppearanceType &type = m_types.emplace_back();
        type.m_ID = id;
        type.m_FrameGroups[group].m_Sprites.push_back(
            std::make_shared<dravo::sprites::TSpriteFromSpritesheetInfo>());
        return type;
    }

    // A deque keeps references to its elements valid when more are added at the end; a vector
    // could move the types on growth and leave earlier instances with dangling references.
    std::deque<dravo::appearances::TAppearanceType> m_types;
};
