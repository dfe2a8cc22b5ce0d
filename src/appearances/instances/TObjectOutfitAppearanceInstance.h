#pragma once

#include "appearances/instances/TOutfitAppearanceInstance.h"

namespace dravo::appearances {

// A creature that looks like an object: it neither turns nor walks.
class TObjectOutfitAppearanceInstance : public TOutfitAppearanceInstance {
public:
    TObjectOutfitAppearanceInstance(const TAppearanceType &objectType, const TAnimationInfo &animationInfo);

    void setDirections(std::uint8_t idleDirection, std::uint8_t movingDirection, std::uint8_t mountPattern,
        bool force) override;
    void updatePreviewSprite() override;

private:
    // Standing and walking both show the object.
    TObjectOutfitAppearanceInstance(const TAppearanceType &objectType,
        const std::shared_ptr<TAppearanceInstanceSpriteSequence> &pSequence,
        const TAnimationInfo &animationInfo);
};

} // namespace dravo::appearances
