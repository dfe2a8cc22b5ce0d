#pragma once

#include "cyclopedia/map/WorldMapAreaIndex.h"

#include <cstdint>
#include <map>
#include <set>

namespace dravo::cyclopedia {

// The places of the static map data, for the maps that draw and hit-test them.
struct TStaticMapIndexes {
    worldmap::TWorldMapAreaIndex npcMarkers;
    worldmap::TWorldMapAreaIndex minimapMarkers;
    worldmap::TWorldMapAreaIndex houseMarkers;
    // Area volumes and the labels of areas and sub-areas.
    worldmap::TWorldMapAreaIndex areasAndLabels;
    worldmap::TWorldMapAreaIndex subAreas;
    // By EMapTileLayer.
    std::map<std::int32_t, worldmap::TWorldMapAreaIndex> mapTiles;
    std::map<std::int32_t, std::set<float>> mapTileScaleFactors;
};

} // namespace dravo::cyclopedia
