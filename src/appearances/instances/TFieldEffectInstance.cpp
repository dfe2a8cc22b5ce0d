/*
 * Places an effect at a fixed sub-field position and ends it with its animation.
 */
#include "appearances/instances/TFieldEffectInstance.h"

namespace dravo::appearances {

// The position is worked out once, so a later setElevation does not move it.
TFieldEffectInstance::TFieldEffectInstance(const TAppearanceType &type,
    const worldmap::TWorldMapCoordinate &field, std::uint8_t elevation, const TAnimationInfo &animationInfo)
    : TEffectInstance(type, field, animationInfo)
    , m_SubfieldPosition(subfieldOf(field, elevation))
{
}

worldmap::TWorldMapSubfieldCoordinate TFieldEffectInstance::getSubfieldPosition() const
{
    return m_SubfieldPosition;
}

bool TFieldEffectInstance::isFinished() const
{
    return isAnimationFinished();
}

} // namespace dravo::appearances
