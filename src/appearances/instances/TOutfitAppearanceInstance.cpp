/*
 * Animates a creature's look through two sprite sequences, one for standing and one for walking,
 * and keeps the direction of each. Construction turns both and takes a still preview; later
 * setDirections stores new directions and, if they changed or force is set, hands the patterns to
 * the sequences. The sprite getters read what the sequences currently show, so updateSequences has
 * to run for the pictures to advance.
 */
#include "appearances/instances/TOutfitAppearanceInstance.h"

#include "appearances/instances/TReverseAddonFlags.h"
#include "appearances/spritesequence/TAppearanceInstanceSpriteSequence.h"
#include "appearances/types/TAppearanceType.h"

namespace dravo::appearances {

std::shared_ptr<TAppearanceInstanceSpriteSequence> TOutfitAppearanceInstance::makeMovingSequence(
    const TFrameGroup &group)
{
    // An unsynchronized group passes true here, while the constructor makes the idle sequence with
    // false whatever its group says.
    return std::make_shared<TAppearanceInstanceSpriteSequence>(group, !group.m_IsSynchronized);
}

TOutfitAppearanceInstance::TOutfitAppearanceInstance(
    const TAppearanceType &type, std::uint8_t direction, const TAnimationInfo &animationInfo)
    : TOutfitAppearanceInstance(type,
          std::make_shared<TAppearanceInstanceSpriteSequence>(type.getIdleFrameGroup(), false),
          makeMovingSequence(type.getMovingFrameGroup()), direction, animationInfo)
{
}

TOutfitAppearanceInstance::TOutfitAppearanceInstance(const TAppearanceType &type,
    std::shared_ptr<TAppearanceInstanceSpriteSequence> pIdleSequence,
    std::shared_ptr<TAppearanceInstanceSpriteSequence> pMovingSequence, std::uint8_t direction,
    const TAnimationInfo &animationInfo)
    : TAppearanceInstance(type, animationInfo)
    , m_pIdleSequence(std::move(pIdleSequence))
    , m_pMovingSequence(std::move(pMovingSequence))
{
    // A plain pointer into what m_pIdleSequence owns, so replacing that sequence means resetting
    // this too. Read from the member, for the parameter has been moved from.
    m_pSpriteSequence = m_pIdleSequence.get();
    m_IdleDirection = direction;
    m_MovingDirection = direction;
    applyDirections();
    // Virtual, but during construction this class's version runs, so a subclass with its own
    // preview must call it again.
    updatePreviewSprite();
}

bool TOutfitAppearanceInstance::updateAnimation(::shared::TMilliseconds now)
{
    return updateSequences(now, true, true);
}

bool TOutfitAppearanceInstance::isOutfit() const
{
    return true;
}

bool TOutfitAppearanceInstance::storeDirections(
    std::uint8_t idleDirection, std::uint8_t movingDirection, std::uint8_t mountPattern, bool force)
{
    // With 2, 2, 0 stored, a call with 2, 1, 0 stores and returns true; repeating it returns false
    // unless force is set.
    if (!force && idleDirection == m_IdleDirection && movingDirection == m_MovingDirection &&
        mountPattern == m_MountPattern)
        return false;
    m_IdleDirection = idleDirection;
    m_MovingDirection = movingDirection;
    m_MountPattern = mountPattern;
    return true;
}

void TOutfitAppearanceInstance::applyDirections()
{
    // Fetched on each call, so a forced setDirections with unchanged directions also applies the
    // current flags.
    const TReverseAddonFlags flags = getReverseAddonFlags();
    m_pIdleSequence->setPattern({ m_IdleDirection, 0, m_MountPattern }, TAnimationInfo {}, flags);
    m_pMovingSequence->setPattern({ m_MovingDirection, 0, m_MountPattern }, TAnimationInfo {}, flags);
}

void TOutfitAppearanceInstance::setDirections(
    std::uint8_t idleDirection, std::uint8_t movingDirection, std::uint8_t mountPattern, bool force)
{
    if (storeDirections(idleDirection, movingDirection, mountPattern, force))
        applyDirections();
}

const std::shared_ptr<IAppearanceInstanceSpriteInfo> &TOutfitAppearanceInstance::getIdleSpriteInfo() const
{
    return m_pIdleSequence->getCurrentSpriteInfo();
}

const std::shared_ptr<IAppearanceInstanceSpriteInfo> &TOutfitAppearanceInstance::getMovingSpriteInfo() const
{
    return m_pMovingSequence->getCurrentSpriteInfo();
}

const std::shared_ptr<IAppearanceInstanceSpriteInfo> &TOutfitAppearanceInstance::getPreviewSpriteInfo() const
{
    return m_pPreviewSprite;
}

bool TOutfitAppearanceInstance::updateSequences(::shared::TMilliseconds now, bool idle, bool moving)
{
    bool changed = false;
    if (idle)
        changed = m_pIdleSequence->updateAnimation(now);
    // The call stands left of the || so that a changed idle sequence can't keep the walking one
    // from updating.
    if (moving)
        changed = m_pMovingSequence->updateAnimation(now) || changed;
    return changed;
}

void TOutfitAppearanceInstance::setMovementTiming(
    ::shared::TMilliseconds stepDuration, ::shared::TMilliseconds stepStart)
{
    m_pMovingSequence->setMovementTiming(stepDuration, stepStart);
}

std::uint8_t TOutfitAppearanceInstance::getIdleDirection() const
{
    return m_IdleDirection;
}

std::uint8_t TOutfitAppearanceInstance::getMovingDirection() const
{
    return m_MovingDirection;
}

std::uint8_t TOutfitAppearanceInstance::getMountPattern() const
{
    return m_MountPattern;
}

void TOutfitAppearanceInstance::updatePreviewSprite()
{
    // Turned on a copy, for the live idle sequence must keep its direction. Mount pattern 0 shows
    // the outfit as not riding, even while it does.
    TAppearanceInstanceSpriteSequence preview(*m_pIdleSequence);
    preview.setPattern({ PreviewDirection, 0, 0 }, TAnimationInfo {}, getReverseAddonFlags());
    m_pPreviewSprite = preview.getFirstSpriteInfo();
}

} // namespace dravo::appearances
