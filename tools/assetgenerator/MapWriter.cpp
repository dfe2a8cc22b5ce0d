/*
 * Builds protobuf map messages in memory for the asset generator: a small map with deliberate
 * oddities, a village map, and a list of maps with extreme bounds or scale. The helpers add an
 * area or a file record with its common values, and the builders then set what differs. Three of
 * the four extreme maps start from a fresh makeMap() and change one value, so an edit to that map,
 * or to the order of its files, reaches them too.
 */
#include "MapWriter.h"

#include <utility>

namespace dravo::assetgenerator {

namespace {

namespace pb = protobuf;

void setCoordinate(pb::shared::Coordinate &coordinate, std::uint32_t x, std::uint32_t y, std::uint32_t z)
{
    coordinate.set_x(x);
    coordinate.set_y(y);
    coordinate.set_z(z);
}

// The reference points into the map's own list, so it must not outlive the map; callers go on to
// set the alias, sub-areas or label through it.
pb::map::Area &addArea(pb::map::Map &map, pb::map::AREA_TYPE type, std::uint32_t id, const char *name)
{
    pb::map::Area &area = *map.add_areas();
    area.set_area_type(type);
    area.set_area_id(id);
    area.set_name(name);
    return area;
}

// Each file added here claims the same 40 by 30 fields from 32000, 32100 on floor 7, at half
// scale.
void addFile(pb::map::Map &map, pb::map::MAP_FILE_TYPE type, const char *fileName, std::uint32_t areaID)
{
    pb::map::MapFile &file = *map.add_resource_files();
    file.set_file_type(type);
    file.set_file_name(fileName);
    setCoordinate(*file.mutable_top_left_coordinate(), 32000, 32100, 7);
    file.set_fields_width(40);
    file.set_fields_height(30);
    file.set_area_id(areaID);
    file.set_scale_factor(0.5);
}

} // namespace

pb::map::Map makeMap()
{
    pb::map::Map map;
    setCoordinate(*map.mutable_top_left_tile_coordinate(), 31999, 31999, 7);
    setCoordinate(*map.mutable_bottom_right_tile_coordinate(), 32300, 32100, 7);

    pb::map::Area &harbour = addArea(map, pb::map::AREA_TYPE_AREA, 1, "Harbour Town");
    harbour.set_alias("Harbour");
    harbour.add_subarea_ids(12);
    // This is 65549, the full id that the Market record below carries too; its low 16 bits alone
    // would read 13. The two places must change together.
    harbour.add_subarea_ids(0x10000 + 13);
    harbour.add_subarea_ids(99);
    harbour.set_reject_donations(true);
    pb::map::Area &forest = addArea(map, pb::map::AREA_TYPE_AREA, 2, "Whispering Forest");
    setCoordinate(*forest.mutable_label_coordinate(), 32200, 32050, 7);
    // A second record for an id already read is ignored.
    addArea(map, pb::map::AREA_TYPE_AREA, 0x10000 + 1, "Harbour Town again");
    addArea(map, pb::map::AREA_TYPE_SUBAREA, 12, "Docks");
    // The literal is split because a hex escape takes in every hex digit that follows it: unsplit,
    // the b and the e would become part of \x9c. The two escaped bytes are one letter in UTF-8.
    addArea(map, pb::map::AREA_TYPE_SUBAREA, 0x10000 + 13,
        "Market \xc3\x9c"
        "berseeplatz");
    addArea(map, pb::map::AREA_TYPE_SUBAREA, 14, "Lonely Rock");
    addArea(map, pb::map::AREA_TYPE_NONE, 15, "Nowhere");

    pb::map::Npc &ferryman = *map.add_npcs();
    ferryman.set_name("Ferryman");
    setCoordinate(*ferryman.mutable_tile_coordinate(), 32010, 32110, 7);
    ferryman.set_subarea_id(12);
    pb::map::Npc &hermit = *map.add_npcs();
    hermit.set_name("Hermit");
    hermit.set_subarea_id(77);

    addFile(map, pb::map::MAP_FILE_TYPE_SUBAREA, MapMaskFileName, 12);
    addFile(map, pb::map::MAP_FILE_TYPE_SUBAREA, "map-subarea-77-mask.png", 77);
    addFile(map, pb::map::MAP_FILE_TYPE_SATELLITE, MapSatelliteTileFileName, 0);
    addFile(map, pb::map::MAP_FILE_TYPE_MINIMAP, MapMinimapTileFileName, 0);
    return map;
}

pb::map::Map makeVillageMap()
{
    pb::map::Map map;
    setCoordinate(*map.mutable_top_left_tile_coordinate(), 32000, 32000, 7);
    setCoordinate(*map.mutable_bottom_right_tile_coordinate(), 32080, 32080, 7);
    pb::map::Area &village = addArea(map, pb::map::AREA_TYPE_AREA, 1, VillageName);
    village.add_subarea_ids(12);
    village.add_subarea_ids(13);
    setCoordinate(*village.mutable_label_coordinate(), 32030, 32030, 7);
    setCoordinate(*addArea(map, pb::map::AREA_TYPE_SUBAREA, 12, "Village Square").mutable_label_coordinate(),
        32022, 32026, 7);
    setCoordinate(*addArea(map, pb::map::AREA_TYPE_SUBAREA, 13, "Eastern Fields").mutable_label_coordinate(),
        32055, 32035, 7);
    pb::map::Npc &alma = *map.add_npcs();
    alma.set_name("Alma");
    setCoordinate(*alma.mutable_tile_coordinate(), 32031, 32023, 7);
    alma.set_subarea_id(12);
    pb::map::MapFile &square = *map.add_resource_files();
    square.set_file_type(pb::map::MAP_FILE_TYPE_SUBAREA);
    square.set_file_name(MapMaskFileName);
    setCoordinate(*square.mutable_top_left_coordinate(), 32010, 32015, 7);
    square.set_fields_width(30);
    square.set_fields_height(20);
    square.set_area_id(12);
    // A picture's scale is its pixels per field against the game's 32.
    constexpr double GameFieldSide = 32.0;
    // A picture drawn at 8 pixels a field, for instance, would get 8 / 32 = 0.25.
    const double scale = mapPicturePixelsPerField(VillageMapPictureArea) / GameFieldSide;
    // Both pairs deduce to the same type, with the name as a plain pointer, although the two name
    // arrays differ in length; a braced list in a range loop needs one type.
    for (const auto &[type, fileName] :
        { std::pair { pb::map::MAP_FILE_TYPE_SATELLITE, VillageSatellitePictureFileName },
            std::pair { pb::map::MAP_FILE_TYPE_MINIMAP, VillageMinimapPictureFileName } }) {
        pb::map::MapFile &picture = *map.add_resource_files();
        picture.set_file_type(type);
        picture.set_file_name(fileName);
        const QPoint &origin = VillageMapPictureArea.origin;
        setCoordinate(*picture.mutable_top_left_coordinate(), static_cast<std::uint32_t>(origin.x()),
            static_cast<std::uint32_t>(origin.y()), static_cast<std::uint32_t>(VillageMapPictureArea.floor));
        picture.set_fields_width(static_cast<std::uint32_t>(VillageMapPictureArea.fields));
        picture.set_fields_height(static_cast<std::uint32_t>(VillageMapPictureArea.fields));
        picture.set_scale_factor(scale);
    }
    return map;
}

std::vector<TOversizedMap> makeOversizedMaps()
{
    constexpr std::uint32_t WorldEnd = 0xFFFF;
    std::vector<TOversizedMap> maps;
    pb::map::Map world;
    setCoordinate(*world.mutable_top_left_tile_coordinate(), 0, 0, 0);
    // These corners span 65,536 by 65,536 fields on 16 floors, about 6.9e10 fields, from a message
    // with no areas or files.
    setCoordinate(*world.mutable_bottom_right_tile_coordinate(), WorldEnd, WorldEnd, 15);
    maps.push_back({ "map-bounds-of-the-whole-world", world });
    pb::map::Map stretched = makeMap();
    setCoordinate(*stretched.mutable_bottom_right_tile_coordinate(), WorldEnd, WorldEnd, 7);
    maps.push_back({ "map-areas-under-bounds-to-the-world-end", stretched });
    pb::map::Map strip = makeMap();
    setCoordinate(*strip.mutable_top_left_tile_coordinate(), 0, 31999, 7);
    maps.push_back({ "map-bounds-across-the-world", strip });
    pb::map::Map enlarged = makeMap();
    // Index 2 is the satellite picture, the third file makeMap() adds. The value is huge but still
    // finite, even as a single-precision float.
    enlarged.mutable_resource_files(2)->set_scale_factor(3e37);
    maps.push_back({ "map-picture-at-a-scale-past-any-image", enlarged });
    return maps;
}

} // namespace dravo::assetgenerator
