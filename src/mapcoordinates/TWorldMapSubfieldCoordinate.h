#pragma once

#include "shared/valuetypes/TCoordinate.h"

namespace dravo::worldmap {

// A position in sub-fields: a field is 32 sub-fields wide and high; z is the floor.
class TWorldMapSubfieldCoordinate : public ::shared::TCoordinate {
public:
    using TCoordinate::TCoordinate;
};

} // namespace dravo::worldmap
