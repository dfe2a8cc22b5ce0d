#pragma once

#include "shared/valuetypes/TCoordinate.h"

namespace shared {

// Base of the extent types: x, y and z are the sizes along the three axes.
class TExtent : public TCoordinate {
public:
    using TCoordinate::TCoordinate;
};

} // namespace shared
