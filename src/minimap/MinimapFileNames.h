#pragma once

#include <QString>

namespace dravo::worldmap {
class TWorldMapCoordinate;
}

namespace dravo::minimap {

// File names of the two images of the minimap tile with the given origin.
QString minimapColorFileName(const worldmap::TWorldMapCoordinate &tileOrigin);
QString minimapWaypointCostFileName(const worldmap::TWorldMapCoordinate &tileOrigin);

} // namespace dravo::minimap
