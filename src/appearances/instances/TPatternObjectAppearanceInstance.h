#pragma once

#include "appearances/instances/TObjectAppearanceInstance.h"

namespace dravo::appearances {

// An object whose look repeats over the map by its field position (ground tiles).
class TPatternObjectAppearanceInstance : public TObjectAppearanceInstance {
public:
    TPatternObjectAppearanceInstance(const TAppearanceType &type, const worldmap::TWorldMapCoordinate &field,
        const TAnimationInfo &animationInfo);

protected:
    // (x mod width, y mod height, z mod depth) of the type's initial group.
    static TAppearanceInstancePattern patternForField(
        const TAppearanceType &type, const worldmap::TWorldMapCoordinate &field);
};

} // namespace dravo::appearances
