/*
 * Describes a plain object to the world-map renderer as a single draw entry built from its current
 * sprite and offsets.
 */
#include "appearances/instances/TObjectAppearanceInstance.h"

#include "appearances/instances/TAppearanceInstanceSpriteDrawCommandInfo.h"
#include "mapcoordinates/TWorldMapCoordinate.h"
#include "mapcoordinates/TWorldMapSubfieldExtent.h"

namespace dravo::appearances {

void TObjectAppearanceInstance::collectSpriteDrawCommandInfos(const worldmap::TWorldMapCoordinate &field,
    std::vector<TAppearanceInstanceSpriteDrawCommandInfo> &infos) const
{
    // Appended on draw layer 0; entries already in infos stay untouched.
    infos.push_back({ &getAppearanceType(), getCurrentSpriteInfo(), field, getSpriteOffset(),
        getMovementOffset(), 0, isOutfit() });
}

} // namespace dravo::appearances
