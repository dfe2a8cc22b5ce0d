/*
 * Picks an object's pattern from its field position, so that neighbouring fields show successive
 * parts of a repeating picture.
 */
#include "appearances/instances/TPatternObjectAppearanceInstance.h"

#include "appearances/types/TAppearanceType.h"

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
    // Most groups repeat along few axes: a division only where one does.
    const auto wrap = [](std::int32_t position, std::uint32_t size) {
        // With width 4, x = 32097 gives 1 and x = 32100 gives 0. Sizes 0 and 1 both give 0, which
        // also keeps the modulo from dividing by zero.
        return size <= 1 ? 0 : static_cast<std::uint32_t>(position) % size;
    };
    return { wrap(field.x, group.m_PatternWidth), wrap(field.y, group.m_PatternHeight),
        wrap(field.z, group.m_PatternDepth) };
}

} // namespace dravo::appearances
