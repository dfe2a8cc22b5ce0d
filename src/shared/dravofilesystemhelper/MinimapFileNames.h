#pragma once

#include <QString>

namespace shared {
class TCoordinate;
}

namespace dravo::minimap {

// File names of the two images of the minimap tile with the given origin (a
// world-map coordinate), and of the markers' file. They stand beside the
// file-system helper, which builds the paths from them.
QString minimapColorFileName(const ::shared::TCoordinate &tileOrigin);
QString minimapWaypointCostFileName(const ::shared::TCoordinate &tileOrigin);
QString minimapMarkersFileName();

} // namespace dravo::minimap
