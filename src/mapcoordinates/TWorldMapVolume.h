#pragma once

#include "mapcoordinates/TWorldMapCoordinate.h"
#include "mapcoordinates/TWorldMapExtent.h"

namespace dravo::worldmap {

// A box of fields: origin inclusive, end exclusive, and its extent.
struct TWorldMapVolume {
    TWorldMapCoordinate origin;
    TWorldMapCoordinate end;
    TWorldMapExtent extent;
};

TWorldMapVolume makeWorldMapVolume(const TWorldMapCoordinate &origin, const TWorldMapExtent &extent);

// The fields the server keeps the client informed about around a position:
// 18 by 14 on each floor, all surface floors above ground, up to two floors
// either side below ground.
TWorldMapVolume streamedMapVolumeAround(const TWorldMapCoordinate &position);

// The floors that come into view after a descent of one floor to position;
// empty (floor count 0) where a descent uncovers nothing new.
TWorldMapVolume bottomFloorChangeVolume(const TWorldMapCoordinate &position);

} // namespace dravo::worldmap
