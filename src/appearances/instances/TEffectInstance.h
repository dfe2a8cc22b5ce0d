#pragma once

#include "appearances/instances/TPatternObjectAppearanceInstance.h"
#include "mapcoordinates/TWorldMapSubfieldCoordinate.h"

namespace dravo::appearances {

// An effect on a field or in flight, kept until it has finished.
class TEffectInstance : public TPatternObjectAppearanceInstance {
public:
    using TPatternObjectAppearanceInstance::TPatternObjectAppearanceInstance;

    virtual worldmap::TWorldMapSubfieldCoordinate getSubfieldPosition() const = 0;
    virtual bool isFinished() const = 0;

protected:
    // A field in sub-fields, lifted up and left by the elevation.
    static worldmap::TWorldMapSubfieldCoordinate subfieldOf(
        const worldmap::TWorldMapCoordinate &field, std::uint8_t elevation);
    // True without an animator or once its counted loops are used up.
    bool isAnimationFinished() const;
};

} // namespace dravo::appearances
