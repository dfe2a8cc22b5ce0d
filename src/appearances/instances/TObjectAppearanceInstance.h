/*
 * Replaces the base class's empty collection with one draw entry for the object, which subclasses
 * can extend by overriding it again.
 */
#pragma once

#include "appearances/instances/TWorldMapAppearanceInstance.h"

#include <vector>

namespace dravo::appearances {

class TObjectAppearanceInstance : public TWorldMapAppearanceInstance {
public:
    using TWorldMapAppearanceInstance::TWorldMapAppearanceInstance;

    void collectSpriteDrawCommandInfos(const worldmap::TWorldMapCoordinate &field,
        std::vector<TAppearanceInstanceSpriteDrawCommandInfo> &infos) const override;
};

} // namespace dravo::appearances
