/*
 * Keeps an outfit's configuration applied to its idle and moving sequences and to a separate
 * preview sprite. The constructor configures both sequences before the base receives them. When a
 * direction change is accepted, the stored configuration is set on both again, then the directions
 * are applied, and the preview is rebuilt in either case.
 */
#include "appearances/instances/TCustomizableOutfitAppearanceInstance.h"

#include "appearances/spritesequence/TCustomizableOutfitAppearanceInstanceSpriteSequence.h"
#include "appearances/types/TAppearanceType.h"

namespace dravo::appearances {

namespace {

std::shared_ptr<TCustomizableOutfitAppearanceInstanceSpriteSequence> configuredSequence(
    const TFrameGroup &group, bool usesMovingOutfitAnimator, const TOutfitConfiguration &configuration)
{
    auto sequence = std::make_shared<TCustomizableOutfitAppearanceInstanceSpriteSequence>(
        group, usesMovingOutfitAnimator);
    sequence->setOutfitConfiguration(configuration);
    return sequence;
}

} // namespace

// The idle sequence never uses the moving outfit animator; the moving one uses it only when its
// frame group is not synchronized.
TCustomizableOutfitAppearanceInstance::TCustomizableOutfitAppearanceInstance(const TAppearanceType &type,
    std::uint8_t direction, const TOutfitConfiguration &configuration, const TAnimationInfo &animationInfo)
    : TOutfitAppearanceInstance(type, configuredSequence(type.getIdleFrameGroup(), false, configuration),
          configuredSequence(
              type.getMovingFrameGroup(), !type.getMovingFrameGroup().m_IsSynchronized, configuration),
          direction, animationInfo)
    , m_Configuration(configuration)
{
    // The base built the preview before the configuration was stored here.
    updatePreviewSprite();
}

void TCustomizableOutfitAppearanceInstance::setDirections(
    std::uint8_t idleDirection, std::uint8_t movingDirection, std::uint8_t mountPattern, bool force)
{
    if (storeDirections(idleDirection, movingDirection, mountPattern, force)) {
        // The casts hold because the constructor created both sequences as the customizable kind.
        for (const auto &sequence : { m_pIdleSequence, m_pMovingSequence })
            static_cast<TCustomizableOutfitAppearanceInstanceSpriteSequence &>(*sequence)
                .setOutfitConfiguration(m_Configuration);
        applyDirections();
    }
    updatePreviewSprite();
}

void TCustomizableOutfitAppearanceInstance::updatePreviewSprite()
{
    // Works on a local copy of the idle sequence, so that turning it to the preview direction does
    // not set the pattern of the sequence on show.
    TCustomizableOutfitAppearanceInstanceSpriteSequence preview(
        static_cast<const TCustomizableOutfitAppearanceInstanceSpriteSequence &>(*m_pIdleSequence));
    preview.setPattern({ PreviewDirection, 0, 0 }, TAnimationInfo {}, getReverseAddonFlags());
    // The sprite info is held by shared pointer and so outlives the local sequence.
    m_pPreviewSprite = preview.getFirstSpriteInfo();
}

const TOutfitConfiguration &TCustomizableOutfitAppearanceInstance::getOutfitConfiguration() const
{
    return m_Configuration;
}

} // namespace dravo::appearances
