#pragma once

#include "mapcoordinates/TWorldMapCoordinate.h"
#include "mapcoordinates/TWorldMapCuboid.h"

#include <cstdint>

namespace dravo::worldmap {

// The blocks of fields that the server streams around the map position, and
// the order in which a map description lists their fields. The protocol
// translator and the map handler both count fields with these, so they agree
// on where every field of a message lies.
//
// A cuboid here names the origin of its first (lowest-numbered) floor; each
// further floor is shifted one field west and north, so that the fields of all
// floors lie on the same lines of sight.

constexpr int StreamedWidth = 18;
constexpr int StreamedHeight = 14;

inline bool isUnderground(const TWorldMapCoordinate &position)
{
    return position.z > GroundFloor;
}

// 18 x 14 fields on every floor; above ground floors 0 to 7, below ground up
// to two floors either side of the position.
TWorldMapCuboid streamedMapVolumeAround(const TWorldMapCoordinate &position);

// What a one-field scroll to position brings into view.
TWorldMapCuboid leftColumnVolume(const TWorldMapCoordinate &position);
TWorldMapCuboid rightColumnVolume(const TWorldMapCoordinate &position);
TWorldMapCuboid topRowVolume(const TWorldMapCoordinate &position);
TWorldMapCuboid bottomRowVolume(const TWorldMapCoordinate &position);

// What a climb, or a descent, to position brings into view; empty where it
// uncovers nothing.
TWorldMapCuboid topFloorChangeVolume(const TWorldMapCoordinate &position);
TWorldMapCuboid bottomFloorChangeVolume(const TWorldMapCoordinate &position);

// The number of fields a description of the cuboid lists: 0 when any
// dimension is below 1.
std::int64_t fieldCountOf(const TWorldMapCuboid &cuboid);

// The coordinate of the index-th field of a description of the cuboid. Floors
// come from the highest down below ground, from the deepest up above ground;
// within a floor column by column, each column from north to south.
TWorldMapCoordinate fieldCoordinateInProtocolOrder(
    const TWorldMapCuboid &cuboid, std::int64_t index, bool underground);

} // namespace dravo::worldmap
