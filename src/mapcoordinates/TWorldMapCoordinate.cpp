#include "mapcoordinates/TWorldMapCoordinate.h"

namespace dravo::worldmap {

// Out of line so that the type's virtual table has one home.
TWorldMapCoordinate::~TWorldMapCoordinate() = default;

} // namespace dravo::worldmap
