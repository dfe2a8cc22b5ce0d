#pragma once

#include "appearances/instances/TObjectAppearanceInstance.h"
#include "appearances/types/TAppearanceType.h"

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
    // The initial group is found once, for the pattern and the sequence.
    TPatternObjectAppearanceInstance(const TAppearanceType &type, const TFrameGroup &initialGroup,
        const worldmap::TWorldMapCoordinate &field, const TAnimationInfo &animationInfo)
        : TObjectAppearanceInstance(type, initialGroup, animationInfo, patternForField(initialGroup, field))
    {
    }

    // (x mod width, y mod height, z mod depth) of the group.
    static TAppearanceInstancePattern patternForField(
        const TFrameGroup &group, const worldmap::TWorldMapCoordinate &field)
    {
        // Most groups repeat along few axes: a division only where one does.
        const auto wrap = [](std::int32_t position, std::uint32_t size) {
            return size <= 1 ? 0 : static_cast<std::uint32_t>(position) % size;
        };
        return { wrap(field.x, group.m_PatternWidth), wrap(field.y, group.m_PatternHeight),
            wrap(field.z, group.m_PatternDepth) };
    }
};

} // namespace dravo::appearances
