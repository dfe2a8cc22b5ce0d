#pragma once

#include "appearances/instances/TAppearanceInstance.h"

namespace dravo::appearances {

// An instance that can stand on a world-map field.
class TWorldMapAppearanceInstance : public TAppearanceInstance {
public:
    using TAppearanceInstance::TAppearanceInstance;
    ~TWorldMapAppearanceInstance() override = 0;
};

} // namespace dravo::appearances
