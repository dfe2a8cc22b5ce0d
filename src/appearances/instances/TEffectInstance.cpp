/*
 * Gives effects their shared helpers: converting a field to sub-fields and telling whether the
 * shown sequence's animation is over.
 */
#include "appearances/instances/TEffectInstance.h"

#include "animation/animator/TAnimator.h"
#include "appearances/spritesequence/TAppearanceInstanceSpriteSequence.h"
#include "mapcoordinates/TWorldMapSubfieldCoordinate.h"

namespace dravo::appearances {

namespace {

// Multiplies in 64 bits, so the product cannot overflow before the elevation is taken off; only
// the result is narrowed.
std::int32_t toSubfields(std::int32_t fieldPosition, std::uint8_t elevation)
{
    return static_cast<std::int32_t>(
        static_cast<std::int64_t>(fieldPosition) * worldmap::SubfieldsPerField - elevation);
}

} // namespace

worldmap::TWorldMapSubfieldCoordinate TEffectInstance::subfieldOf(
    const worldmap::TWorldMapCoordinate &field, std::uint8_t elevation)
{
    // The same elevation comes off x and y, while z stays the field's own floor.
    return worldmap::TWorldMapSubfieldCoordinate(
        toSubfields(field.x, elevation), toSubfields(field.y, elevation), field.z);
}

bool TEffectInstance::isAnimationFinished() const
{
    const std::shared_ptr<animation::TAnimator> animator = m_pSpriteSequence->getAnimator();
    return !animator || animator->isFinished();
}

} // namespace dravo::appearances
