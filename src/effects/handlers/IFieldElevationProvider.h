#pragma once

#include <cstdint>

namespace dravo::worldmap {
class TWorldMapCoordinate;
}

namespace dravo::effects {

// The height of the objects on a field, which lifts the effects shown on it.
// The world-map storage answers it for the effects of a session.
class IFieldElevationProvider {
public:
    virtual ~IFieldElevationProvider() = default;
    // 0 for a field the map does not hold.
    virtual std::uint8_t elevationAt(const worldmap::TWorldMapCoordinate &coordinate) const = 0;
};

} // namespace dravo::effects
