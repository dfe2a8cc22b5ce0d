/*
 * Moves a field diagonally along its line of sight to another floor.
 */
#include "mapcoordinates/TWorldMapCoordinate.h"

namespace dravo::worldmap {

TWorldMapCoordinate shiftCoordinateToFloor(const TWorldMapCoordinate &coordinate, int floor)
{
    // From floor 7 to floor 5 the shift is 2, so (100, 100) becomes (102, 102); a deeper floor
    // gives a negative shift.
    const int shift = coordinate.z - floor;
    return TWorldMapCoordinate(coordinate.x + shift, coordinate.y + shift, floor);
}

} // namespace dravo::worldmap
