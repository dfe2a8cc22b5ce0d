#pragma once

#include <QString>

namespace shared {
class TCoordinate;
}

namespace dravo::minimap {

// File names of the two images of the minimap tile with the given origin (a
// world-map coordinate). They stand beside the file-system helper, which
// builds the tiles' paths from them.
QString minimapColorFileName(const ::shared::TCoordinate &tileOrigin);
QString minimapWaypointCostFileName(const ::shared::TCoordinate &tileOrigin);

} // namespace dravo::minimap
