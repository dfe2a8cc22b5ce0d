#include "mapcoordinates/TWorldMapCoordinate.h"

namespace dravo::worldmap {

// Out of line so that the type's virtual table has one home.
TWorldMapCoordinate::~TWorldMapCoordinate() = default;

TWorldMapCoordinate shiftCoordinateToFloor(const TWorldMapCoordinate &coordinate, int floor)
{
    const int shift = coordinate.z - floor;
    return TWorldMapCoordinate(coordinate.x + shift, coordinate.y + shift, floor);
}

} // namespace dravo::worldmap
