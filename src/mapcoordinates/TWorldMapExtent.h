#pragma once

namespace dravo::worldmap {

// The size of a map volume in fields and floors.
struct TWorldMapExtent {
    int width = 0;
    int height = 0;
    int floorCount = 0;
};

} // namespace dravo::worldmap
