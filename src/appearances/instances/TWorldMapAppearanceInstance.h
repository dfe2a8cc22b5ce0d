#pragma once

#include "appearances/instances/TAppearanceInstance.h"

#include <vector>

namespace dravo::worldmap {
class TWorldMapCoordinate;
}

namespace dravo::appearances {

struct TAppearanceInstanceSpriteDrawCommandInfo;

// An instance that can stand on a world-map field.
class TWorldMapAppearanceInstance : public TAppearanceInstance {
public:
    using TAppearanceInstance::TAppearanceInstance;
    ~TWorldMapAppearanceInstance() override = 0;

    // The sprites the world map draws for the instance standing on the field;
    // asked of every thing in view once a frame, so it takes no type test.
    // Nothing by default.
    virtual void collectSpriteDrawCommandInfos(const worldmap::TWorldMapCoordinate &field,
        std::vector<TAppearanceInstanceSpriteDrawCommandInfo> &infos) const;
    // The highlight a container of fresh loot shows over its field; null for
    // anything else.
    virtual const TAppearanceInstance *getLootHighlight() const;
};

// Inline in every kind's destructor, for a scroll releases things by the
// thousand.
inline TWorldMapAppearanceInstance::~TWorldMapAppearanceInstance() = default;

} // namespace dravo::appearances
