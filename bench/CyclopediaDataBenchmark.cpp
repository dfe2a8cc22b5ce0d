// The cyclopedia's data at the sizes of a large world: a map viewport queried
// over 1,000 sub-areas, 3,000 NPCs and 1,024 image tiles; a house data message
// of 1,500 houses, which finds each house by id; and an item summary of five
// lists of 2,000 items, merged into one sorted list.
#include "StaticDataWriter.h"
#include "assets/staticdata/TStaticContentInformation.h"
#include "cyclopedia/handlers/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/itemprices/TItemPriceStorage.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "cyclopedia/map/TStaticMapIndexes.h"
#include "cyclopedia/staticdata/StaticDataTables.h"
#include "cyclopedia/storage/TCharacterInfoStorage.h"
#include "cyclopedia/storage/THousesStorage.h"
#include "map.pb.h"
#include "network/ManualClock.h"
#include "proto/CyclopediaCharacterMessages.pb.h"
#include "proto/CyclopediaMessages.pb.h"
#include "support/GeneratedAppearances.h"

#include <benchmark/benchmark.h>

namespace {

namespace pb = dravo::protobuf;
using dravo::worldmap::TWorldMapCoordinate;

// Each x and y of the built map is this value plus an offset; the bottom right corner lies 1280
// further on, at 33024.
constexpr std::uint32_t MapOrigin = 31744;

void setCoordinate(pb::shared::Coordinate &coordinate, std::uint32_t x, std::uint32_t y, std::uint32_t z)
{
    coordinate.set_x(x);
    coordinate.set_y(y);
    coordinate.set_z(z);
}

// Sub-areas of 32 x 32 fields in a grid of 40 x 25, NPCs spread over them,
// and satellite tiles of 40 x 40 fields in a grid of 32 x 32.
QByteArray largeMap()
{
    // Areas, NPCs and image files go into one message and come back as serialized bytes, the form
    // loadStaticMapData takes.
    pb::map::Map map;
    setCoordinate(*map.mutable_top_left_tile_coordinate(), MapOrigin, MapOrigin, 7);
    setCoordinate(*map.mutable_bottom_right_tile_coordinate(), MapOrigin + 1280, MapOrigin + 1280, 7);
    for (std::uint32_t id = 1; id <= 1000; ++id) {
        pb::map::Area &area = *map.add_areas();
        area.set_area_id(id);
        area.set_area_type(pb::map::AREA_TYPE_SUBAREA);
        area.set_name("sub-area");
        pb::map::MapFile &mask = *map.add_resource_files();
        mask.set_file_type(pb::map::MAP_FILE_TYPE_SUBAREA);
        mask.set_file_name("mask-" + std::to_string(id) + ".png");
        // Column and row come from the id, which starts at 1: id 1 lies in column 1 of row 0, id
        // 40 in column 0 of row 1, and id 1000 in column 0 of row 25.
        setCoordinate(
            *mask.mutable_top_left_coordinate(), MapOrigin + (id % 40) * 32, MapOrigin + (id / 40) * 32, 7);
        mask.set_fields_width(32);
        mask.set_fields_height(32);
        // The mask names its area by id only, so this has to match the area_id set above.
        mask.set_area_id(id);
    }
    for (std::uint32_t npc = 0; npc < 3000; ++npc) {
        pb::map::Npc &entry = *map.add_npcs();
        entry.set_name("npc");
        // 37 shares no factor with 1280, nor 53 with 800, so the pair of offsets first repeats
        // after 6400 NPCs and all 3000 stand on different fields. NPC 40 gets 1480 % 1280 = 200
        // and 2120 % 800 = 520.
        setCoordinate(
            *entry.mutable_tile_coordinate(), MapOrigin + (npc * 37) % 1280, MapOrigin + (npc * 53) % 800, 7);
        // Gives each of the 1000 sub-areas three NPCs. The id follows the loop index, not the mask
        // the NPC's coordinate falls in.
        entry.set_subarea_id(npc % 1000 + 1);
    }
    for (std::uint32_t tile = 0; tile < 1024; ++tile) {
        pb::map::MapFile &file = *map.add_resource_files();
        file.set_file_type(pb::map::MAP_FILE_TYPE_SATELLITE);
        file.set_file_name("tile-" + std::to_string(tile) + ".png");
        // 32 tiles of 40 fields make 1280, so the tiles fill the whole map square without gaps or
        // overlap; tile 33 starts at offset (40, 40).
        setCoordinate(*file.mutable_top_left_coordinate(), MapOrigin + (tile % 32) * 40,
            MapOrigin + (tile / 32) * 40, 7);
        file.set_fields_width(40);
        file.set_fields_height(40);
        file.set_scale_factor(0.5);
    }
    return dravo::assetgenerator::serialize(map);
}

// What the cyclopedia map asks for while it draws a frame of 200 x 150 fields.
void BM_CyclopediaMapViewportQuery(benchmark::State &state)
{
    // Parsing the map and building its indexes happen before the loop, so only the queries are
    // timed.
    dravo::cyclopedia::TCyclopediaMapStaticDataStorage storage;
    storage.loadStaticMapData(largeMap());
    const dravo::worldmap::TWorldMapCuboid viewport(
        TWorldMapCoordinate(MapOrigin + 500, MapOrigin + 300, 7), 200, 150);
    std::size_t found = 0;
    for (auto _ : state) {
        // One pass asks for all three kinds, sub-areas, NPC markers and satellite tiles, and adds
        // up the hits, so the reported time is their sum and not that of a single index.
        found = storage.getAreasInRect(viewport).size() +
            dravo::worldmap::findAreasInVolume(storage.getIndexes().npcMarkers, viewport, 1).size() +
            dravo::worldmap::findAreasInVolume(
                storage.getIndexes().mapTiles.at(dravo::cyclopedia::SatelliteTileLayer), viewport, 1)
                .size();
        benchmark::DoNotOptimize(found);
    }
    // Map and viewport stay the same, so the last pass speaks for all. A count that drops to zero
    // would mean the time is that of queries finding nothing.
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_CyclopediaMapViewportQuery)->Unit(benchmark::kMicrosecond);

// The message handler with the storages it fills. Both house and item benchmarks build their own,
// so neither starts with what the other stored; the static tables are installed anew each time.
class TCyclopediaHandlerBench {
public:
    TGeneratedAppearances appearances = makeGeneratedAppearances();
    std::shared_ptr<dravo::cyclopedia::TCharacterInfoStorage> pCharacterInfo =
        std::make_shared<dravo::cyclopedia::TCharacterInfoStorage>();
    // Made in the constructor body, after the static houses are installed; a default initializer
    // like the one of pCharacterInfo would run before that.
    std::shared_ptr<dravo::cyclopedia::THousesStorage> pHouses;
    std::unique_ptr<dravo::cyclopedia::TCyclopediaProtocolMessageHandler> pHandler;

    TCyclopediaHandlerBench()
    {
        dravo::cyclopedia::TStaticContentInformation information;
        // Ids 1 to 1500 are the ones BM_CurrentHouseData sends, so each house in its message has a
        // static entry. The towns repeat every 20 ids, 75 houses to a town.
        for (std::uint32_t id = 1; id <= 1500; ++id) {
            dravo::cyclopedia::TStaticHouse house;
            house.m_HouseID = id;
            house.m_Town = QStringLiteral("Town %1").arg(id % 20);
            information.m_Houses.push_back(house);
        }
        dravo::cyclopedia::installStaticDataTables(std::move(information));
        pHouses = std::make_shared<dravo::cyclopedia::THousesStorage>(std::make_shared<TManualClock>());
        // The null arguments are collaborators left out for the two messages measured here. A
        // benchmark that sends another kind of message may have to supply some of them first.
        pHandler = std::make_unique<dravo::cyclopedia::TCyclopediaProtocolMessageHandler>(
            appearances.pFactory, std::make_shared<TManualClock>(), nullptr,
            std::make_shared<dravo::cyclopedia::TItemPriceStorage>(appearances.pManager), nullptr, nullptr,
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, pCharacterInfo, pHouses,
            appearances.pManager);
    }
};

void BM_CurrentHouseData(benchmark::State &state)
{
    TCyclopediaHandlerBench bench;
    pb::protocol::GameserverMessageCyclopediaCurrentHouseData message;
    // Runs against the order in which the static houses were installed, so the ids do not arrive
    // in ascending order. The counter is unsigned: it stops on reaching 0, and a bound of 0 would
    // never end the loop.
    for (std::uint32_t id = 1500; id >= 1; --id) {
        pb::protocol::HouseData &house = *message.add_houses();
        house.set_house_id(id);
        house.set_is_rentable(true);
        house.set_state(2);
        house.set_renter("Renter");
    }
    for (auto _ : state)
        bench.pHandler->handleCyclopediaCurrentHouseDataMessage(message);
}
BENCHMARK(BM_CurrentHouseData)->Unit(benchmark::kMicrosecond);

void BM_ItemSummary(benchmark::State &state)
{
    TCyclopediaHandlerBench bench;
    pb::protocol::GameserverMessageCyclopediaCharacterInfo message;
    message.set_type(static_cast<int>(dravo::cyclopedia::ECharacterInfoDataType::ItemSummary));
    pb::protocol::CharacterInfoItemList &lists = *message.mutable_item_summary();
    std::uint32_t listNumber = 0;
    // The order of this list fixes listNumber, 1 to 5, and with it the shift of each list's types.
    for (auto *pList : { lists.mutable_inventory_items(), lists.mutable_store_inbox_items(),
             lists.mutable_stash_items(), lists.mutable_depot_items(), lists.mutable_inbox_items() }) {
        // Each list holds the same 2,000 types in an order of its own.
        ++listNumber;
        for (std::uint32_t index = 0; index < 2000; ++index) {
            pb::protocol::CharacterInfoItemDetail &item = *pList->Add();
            // 7 shares no factor with 2000, so each list holds every type from 100 to 2099 exactly
            // once, out of order. List 1 starts 113, 120, 127 and wraps at index 284 to 101; list
            // 2 starts at 126.
            item.set_appearance_type_id(100 + (index * 7 + listNumber * 13) % 2000);
            // The count follows the position, so one type has different counts in different lists:
            // type 113 has 1 in the first list and 1142 in the second.
            item.set_count(index + 1);
        }
    }
    for (auto _ : state)
        bench.pHandler->handleCyclopediaCharacterInfoMessage(message);
    // The lists carry 10,000 entries but only 2,000 distinct types, so merging by type leaves
    // 2,000 lines.
    state.counters["lines"] = static_cast<double>(bench.pCharacterInfo->getItemSummary().size());
}
BENCHMARK(BM_ItemSummary)->Unit(benchmark::kMillisecond);

} // namespace

// This main makes no Qt application object, so code that needs one, such as a QML view, cannot be
// measured here.
BENCHMARK_MAIN();
