/*
 * Clamps unsigned coordinates to the map's upper bounds before they become a signed world map
 * coordinate.
 */
#include "minimap/markers/TMinimapMarker.h"

#include <algorithm>

namespace dravo::minimap {

worldmap::TWorldMapCoordinate markerCoordinateOf(std::uint32_t x, std::uint32_t y, std::uint32_t z)
{
    constexpr std::uint32_t HighestMapCoordinate = 65535;
    // The minimum is taken while the values are unsigned: 4294967295 becomes 65535, whereas
    // casting first would give -1.
    return worldmap::TWorldMapCoordinate(static_cast<int>(std::min(x, HighestMapCoordinate)),
        static_cast<int>(std::min(y, HighestMapCoordinate)),
        static_cast<int>(std::min(z, static_cast<std::uint32_t>(worldmap::HighestFloor))));
}

} // namespace dravo::minimap
