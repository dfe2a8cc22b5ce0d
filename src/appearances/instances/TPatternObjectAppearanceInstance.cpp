#include "appearances/instances/TPatternObjectAppearanceInstance.h"

#include "appearances/spritesequence/TAppearanceInstanceSpriteSequence.h"

#include <algorithm>

namespace dravo::appearances {

TPatternObjectAppearanceInstance::TPatternObjectAppearanceInstance(const TAppearanceType &type,
    const worldmap::TWorldMapCoordinate &field, const TAnimationInfo &animationInfo)
    : TObjectAppearanceInstance(type, animationInfo)
{
    setPattern(patternForField(field));
}

TAppearanceInstancePattern TPatternObjectAppearanceInstance::patternForField(
    const worldmap::TWorldMapCoordinate &field) const
{
    const TFrameGroup &group = m_pSpriteSequence->getFrameGroup();
    const auto wrap = [](std::int32_t position, std::uint32_t size) {
        return static_cast<std::uint32_t>(position) % std::max<std::uint32_t>(size, 1);
    };
    return { wrap(field.x, group.m_PatternWidth), wrap(field.y, group.m_PatternHeight),
        wrap(field.z, group.m_PatternDepth) };
}

} // namespace dravo::appearances
