#pragma once

#include "appearances/instances/TObjectAppearanceInstance.h"
#include "appearances/types/TAppearanceType.h"
#include "mapcoordinates/TWorldMapCoordinate.h"

namespace dravo::appearances {

// An object whose look repeats over the map by its field position (ground
// tiles). Made inline where the factory makes it, for most things of a map
// description are of this kind.
class TPatternObjectAppearanceInstance : public TObjectAppearanceInstance {
public:
    TPatternObjectAppearanceInstance(const TAppearanceType &type, const worldmap::TWorldMapCoordinate &field,
        const TAnimationInfo &animationInfo)
        : TPatternObjectAppearanceInstance(type, type.getInitialFrameGroup(), field, animationInfo)
    {
    }

private:
    // The initial group is found once, for the sequence and its pattern.
    TPatternObjectAppearanceInstance(const TAppearanceType &type, const TFrameGroup &initialGroup,
        const worldmap::TWorldMapCoordinate &field, const TAnimationInfo &animationInfo)
        : TObjectAppearanceInstance(type, initialGroup, animationInfo,
              TFrameGroupSpriteInfoCache::TKey { static_cast<std::uint32_t>(field.x),
                  static_cast<std::uint32_t>(field.y), static_cast<std::uint32_t>(field.z) })
    {
    }
};

} // namespace dravo::appearances
