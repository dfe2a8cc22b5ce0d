#pragma once

#include "mapcoordinates/TWorldMapCoordinate.h"
#include "mapcoordinates/TWorldMapCuboid.h"

#include <QString>

#include <cstdint>
#include <set>

namespace dravo::cyclopedia {

// One area of the world map as the map asset describes it.
struct TStaticMapAreaRecord {
    std::uint16_t id = 0;
    QString name;
    QString alias;
    std::set<std::uint16_t> subAreaIds;
    worldmap::TWorldMapCuboid volume = worldmap::TWorldMapCuboid({}, { 0, 0, 1 });
    // (0, 0, 0) when the asset sets none.
    worldmap::TWorldMapCoordinate labelCoordinate;
    bool rejectDonations = false;
};

} // namespace dravo::cyclopedia
