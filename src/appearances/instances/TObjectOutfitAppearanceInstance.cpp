/*
 * Dresses a creature in an object's picture by giving the outfit base a single sprite sequence for
 * both standing and walking. Direction changes are dropped, so the pattern set during construction
 * stays.
 */
#include "appearances/instances/TObjectOutfitAppearanceInstance.h"

#include "appearances/spritesequence/TAppearanceInstanceSpriteSequence.h"
#include "appearances/types/TAppearanceType.h"

namespace dravo::appearances {

namespace {

std::shared_ptr<TAppearanceInstanceSpriteSequence> objectSequence(const TAppearanceType &objectType)
{
    return std::make_shared<TAppearanceInstanceSpriteSequence>(objectType.getInitialFrameGroup(), false);
}

} // namespace

TObjectOutfitAppearanceInstance::TObjectOutfitAppearanceInstance(
    const TAppearanceType &objectType, const TAnimationInfo &animationInfo)
    : TObjectOutfitAppearanceInstance(objectType, objectSequence(objectType), animationInfo)
{
}

// pSequence goes to the base twice: both roles share one object, so an update of either advances
// the same animation.
TObjectOutfitAppearanceInstance::TObjectOutfitAppearanceInstance(const TAppearanceType &objectType,
    const std::shared_ptr<TAppearanceInstanceSpriteSequence> &pSequence, const TAnimationInfo &animationInfo)
    : TOutfitAppearanceInstance(objectType, pSequence, pSequence, 0, animationInfo)
{
    // The base could only make the preview of a turning outfit.
    updatePreviewSprite();
}

void TObjectOutfitAppearanceInstance::setDirections(std::uint8_t, std::uint8_t, std::uint8_t, bool) { }

void TObjectOutfitAppearanceInstance::updatePreviewSprite()
{
    // Takes the sprite as it stands, without turning a copy to the south as the base does.
    m_pPreviewSprite = m_pIdleSequence->getCurrentSpriteInfo();
}

} // namespace dravo::appearances
