#pragma once

#include "cyclopedia/map/WorldMapAreaIndex.h"

namespace dravo::cyclopedia {

// The places of the session's cyclopedia map that the map draws and hit-tests.
struct TCyclopediaMapIndexes {
    worldmap::TWorldMapAreaIndex passages;
    worldmap::TWorldMapAreaIndex viewpoints;
    worldmap::TWorldMapAreaIndex activeRaids;
};

} // namespace dravo::cyclopedia
