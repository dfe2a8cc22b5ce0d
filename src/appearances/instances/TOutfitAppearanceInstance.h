#pragma once

#include "appearances/instances/TAppearanceInstance.h"

namespace dravo::appearances {

// The look of a creature, a mount or an outfit preview: one sequence for
// standing and one for walking, each turned to its own direction.
class TOutfitAppearanceInstance : public TAppearanceInstance {
public:
    // direction: 0 north, 1 east, 2 south, 3 west.
    TOutfitAppearanceInstance(
        const TAppearanceType &type, std::uint8_t direction, const TAnimationInfo &animationInfo);

    bool updateAnimation(::shared::TMilliseconds now) override;
    bool isOutfit() const override;

    // mountPattern is 1 while the outfit rides a mount.
    virtual void setDirections(
        std::uint8_t idleDirection, std::uint8_t movingDirection, std::uint8_t mountPattern, bool force);
    virtual const std::shared_ptr<IAppearanceInstanceSpriteInfo> &getIdleSpriteInfo() const;
    virtual const std::shared_ptr<IAppearanceInstanceSpriteInfo> &getMovingSpriteInfo() const;
    // The first picture facing south, for still pictures of the outfit.
    virtual const std::shared_ptr<IAppearanceInstanceSpriteInfo> &getPreviewSpriteInfo() const;
    virtual bool updateSequences(::shared::TMilliseconds now, bool idle, bool moving);
    virtual void setMovementTiming(::shared::TMilliseconds stepDuration, ::shared::TMilliseconds stepStart);
    virtual std::uint8_t getIdleDirection() const;
    virtual std::uint8_t getMovingDirection() const;
    virtual std::uint8_t getMountPattern() const;
    virtual void updatePreviewSprite();

protected:
    // Previews show the outfit from the front, facing south.
    static constexpr std::uint32_t PreviewDirection = 2;

    // The sequences are made by the caller; both are turned to the direction.
    TOutfitAppearanceInstance(const TAppearanceType &type,
        std::shared_ptr<TAppearanceInstanceSpriteSequence> pIdleSequence,
        std::shared_ptr<TAppearanceInstanceSpriteSequence> pMovingSequence, std::uint8_t direction,
        const TAnimationInfo &animationInfo);
    // Directions stored; false when nothing changed and force is not set.
    bool storeDirections(
        std::uint8_t idleDirection, std::uint8_t movingDirection, std::uint8_t mountPattern, bool force);
    void applyDirections();
    static std::shared_ptr<TAppearanceInstanceSpriteSequence> makeMovingSequence(const TFrameGroup &group);

    std::uint8_t m_IdleDirection = 0;
    std::uint8_t m_MovingDirection = 0;
    std::uint8_t m_MountPattern = 0;
    std::shared_ptr<TAppearanceInstanceSpriteSequence> m_pIdleSequence;
    std::shared_ptr<TAppearanceInstanceSpriteSequence> m_pMovingSequence;
    std::shared_ptr<IAppearanceInstanceSpriteInfo> m_pPreviewSprite;
};

} // namespace dravo::appearances
