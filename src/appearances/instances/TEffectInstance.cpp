#include "appearances/instances/TEffectInstance.h"

#include "animation/animator/TAnimator.h"
#include "appearances/spritesequence/TAppearanceInstanceSpriteSequence.h"

namespace dravo::appearances {

namespace {

constexpr std::int64_t SubfieldsPerField = 32;

std::int32_t toSubfields(std::int32_t fieldPosition, std::uint8_t elevation)
{
    return static_cast<std::int32_t>(fieldPosition * SubfieldsPerField - elevation);
}

} // namespace

worldmap::TWorldMapSubfieldCoordinate TEffectInstance::subfieldOf(
    const worldmap::TWorldMapCoordinate &field, std::uint8_t elevation)
{
    return worldmap::TWorldMapSubfieldCoordinate(
        toSubfields(field.x, elevation), toSubfields(field.y, elevation), field.z);
}

bool TEffectInstance::isAnimationFinished() const
{
    const std::shared_ptr<animation::TAnimator> animator = m_pSpriteSequence->getAnimator();
    return !animator || animator->isFinished();
}

} // namespace dravo::appearances
