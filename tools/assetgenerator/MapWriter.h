#pragma once

#include "MapPictures.h"
#include "map.pb.h"

#include <vector>

namespace dravo::assetgenerator {

// The scripted village's name, as its map, its houses and its traders give it.
inline constexpr char VillageName[] = "Greenhollow";

// The names of the map's resource files; the mask is written, the satellite
// and minimap tiles are left out, as on an installation that never
// downloaded them.
inline constexpr char MapMaskFileName[] = "map-subarea-12-mask.png";
inline constexpr char MapSatelliteTileFileName[] = "map-satellite-31744-31744-7.png";
inline constexpr char MapMinimapTileFileName[] = "map-minimap-31744-31744-7.png";

// The village's ground floor from above, as its satellite and minimap
// pictures show it: one sheet each, over the village and a margin round it.
inline constexpr char VillageSatellitePictureFileName[] = "map-satellite-31984-31984-7.png";
inline constexpr char VillageMinimapPictureFileName[] = "map-minimap-31984-31984-7.png";
inline const TMapPictureArea VillageMapPictureArea { { 31984, 31984 }, 7, 96 };

// Two areas, three sub-areas (one listed by no area, one with an id above 16
// bits), two NPCs, a mask for one sub-area, one for a sub-area the map does
// not define, and a satellite and a minimap tile.
protobuf::map::Map makeMap();
// The scripted village: the area Greenhollow with its square and its eastern
// fields (the square with a mask), Alma, the shopkeeper, under the ids the
// village's world file gives, and the village's two pictures.
protobuf::map::Map makeVillageMap();

// Bounds and pictures no real map has, over little data, as fuzzing the
// asset files found them: the reader refuses them.
struct TOversizedMap {
    const char *name;
    protobuf::map::Map map;
};
std::vector<TOversizedMap> makeOversizedMaps();

} // namespace dravo::assetgenerator
