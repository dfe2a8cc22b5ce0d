#pragma once

#include "shared/valuetypes/TCoordinate.h"

#include <QMetaType>

namespace dravo::worldmap {

// The position of one map field: x grows to the east, y to the south, z is
// the floor (0 to 7 above ground, 7 the ground level, 8 to 15 below).
class TWorldMapCoordinate final : public ::shared::TCoordinate {
public:
    using TCoordinate::TCoordinate;

    // Column by column: x first, then y, then the floor. Every container keyed
    // by map coordinates is ordered this way.
    friend bool operator<(const TWorldMapCoordinate &a, const TWorldMapCoordinate &b)
    {
        if (a.x != b.x)
            return a.x < b.x;
        if (a.y != b.y)
            return a.y < b.y;
        return a.z < b.z;
    }
    friend bool operator==(const TWorldMapCoordinate &a, const TWorldMapCoordinate &b)
    {
        return a.x == b.x && a.y == b.y && a.z == b.z;
    }
    friend bool operator!=(const TWorldMapCoordinate &a, const TWorldMapCoordinate &b) { return !(a == b); }
};

constexpr int HighestFloor = 15;
constexpr int GroundFloor = 7;
// Below ground the map holds and shows this many floors above and below the player's.
constexpr int UndergroundRange = 2;

// The field on floor that lies on the same line of sight as coordinate: one
// floor up is one field further east and south on screen.
TWorldMapCoordinate shiftCoordinateToFloor(const TWorldMapCoordinate &coordinate, int floor);

} // namespace dravo::worldmap

Q_DECLARE_METATYPE(dravo::worldmap::TWorldMapCoordinate)
