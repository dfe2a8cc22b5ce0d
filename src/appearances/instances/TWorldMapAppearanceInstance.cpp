/*
 * Supplies the neutral defaults for things on a map field: they add no draw entries and have no
 * loot highlight, so only kinds that differ need overrides.
 */
#include "appearances/instances/TWorldMapAppearanceInstance.h"

#include "appearances/instances/TAppearanceInstanceSpriteDrawCommandInfo.h"
#include "mapcoordinates/TWorldMapCoordinate.h"

namespace dravo::appearances {

void TWorldMapAppearanceInstance::collectSpriteDrawCommandInfos(
    const worldmap::TWorldMapCoordinate &, std::vector<TAppearanceInstanceSpriteDrawCommandInfo> &) const
{
}

const TAppearanceInstance *TWorldMapAppearanceInstance::getLootHighlight() const
{
    return nullptr;
}

} // namespace dravo::appearances
