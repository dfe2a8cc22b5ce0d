#pragma once

#include "appearances/instances/TEffectInstance.h"

#include <memory>

namespace dravo::animation {
class TWorldMapLinearMovementTween;
}

namespace dravo::appearances {

// A missile flying in a straight line from one field to another, showing the
// picture of its direction; it ends when it arrives.
class TMissileEffectInstance : public TEffectInstance {
public:
    // flyDelay: milliseconds of flight per whole square root of the distance in fields.
    TMissileEffectInstance(const TAppearanceType &type, const worldmap::TWorldMapCoordinate &start,
        std::uint8_t startElevation, const worldmap::TWorldMapCoordinate &target,
        std::uint8_t targetElevation, ::shared::TMilliseconds flyDelay, const TAnimationInfo &animationInfo);

    // Always true: a missile in flight moves every frame.
    bool updateAnimation(::shared::TMilliseconds now) override;
    worldmap::TWorldMapSubfieldCoordinate getSubfieldPosition() const override;
    bool isFinished() const override;

    // The direction picture (x, y) for a flight from start to target in sub-fields.
    static TAppearanceInstancePattern directionPattern(const worldmap::TWorldMapSubfieldCoordinate &start,
        const worldmap::TWorldMapSubfieldCoordinate &target);

private:
    std::shared_ptr<animation::TWorldMapLinearMovementTween> m_pFlight;
};

} // namespace dravo::appearances
