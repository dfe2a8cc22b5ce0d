#pragma once

#include "appearances/instances/TEffectInstance.h"

namespace dravo::appearances {

// An effect that plays its animation on one field and then ends.
class TFieldEffectInstance : public TEffectInstance {
public:
    TFieldEffectInstance(const TAppearanceType &type, const worldmap::TWorldMapCoordinate &field,
        std::uint8_t elevation, const TAnimationInfo &animationInfo);

    worldmap::TWorldMapSubfieldCoordinate getSubfieldPosition() const override;
    bool isFinished() const override;

private:
    worldmap::TWorldMapSubfieldCoordinate m_SubfieldPosition;
};

} // namespace dravo::appearances
