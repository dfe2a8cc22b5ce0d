#include "appearances/instances/TPatternObjectAppearanceInstance.h"

#include "appearances/types/TAppearanceType.h"

#include <algorithm>

namespace dravo::appearances {

TPatternObjectAppearanceInstance::TPatternObjectAppearanceInstance(const TAppearanceType &type,
    const worldmap::TWorldMapCoordinate &field, const TAnimationInfo &animationInfo)
    : TObjectAppearanceInstance(type, animationInfo, patternForField(type, field))
{
}

TAppearanceInstancePattern TPatternObjectAppearanceInstance::patternForField(
    const TAppearanceType &type, const worldmap::TWorldMapCoordinate &field)
{
    const TFrameGroup &group = type.getInitialFrameGroup();
    const auto wrap = [](std::int32_t position, std::uint32_t size) {
        return static_cast<std::uint32_t>(position) % std::max<std::uint32_t>(size, 1);
    };
    return { wrap(field.x, group.m_PatternWidth), wrap(field.y, group.m_PatternHeight),
        wrap(field.z, group.m_PatternDepth) };
}

} // namespace dravo::appearances
