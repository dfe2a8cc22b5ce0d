#pragma once

#include "appearances/instances/TAppearanceInstanceSpriteDrawCommandInfo.h"
#include "appearances/instances/TWorldMapAppearanceInstance.h"

#include <vector>

namespace dravo::appearances {

class TObjectAppearanceInstance : public TWorldMapAppearanceInstance {
public:
    using TWorldMapAppearanceInstance::TWorldMapAppearanceInstance;

    virtual void collectSpriteDrawCommandInfos(const worldmap::TWorldMapCoordinate &field,
        std::vector<TAppearanceInstanceSpriteDrawCommandInfo> &infos) const;
};

} // namespace dravo::appearances
