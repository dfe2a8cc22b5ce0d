#pragma once

#include "shared/valuetypes/TCoordinate.h"

namespace dravo::worldmap {

// A position in the world; z is the floor.
class TWorldMapCoordinate : public ::shared::TCoordinate {
public:
    using TCoordinate::TCoordinate;
    ~TWorldMapCoordinate() override;
};

} // namespace dravo::worldmap
