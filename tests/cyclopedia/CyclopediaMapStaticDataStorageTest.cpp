/*
 * Feeds serialized maps to the cyclopedia's map storage and checks what it makes of them: areas
 * and sub-areas, the asset requests it sends out, derived volumes and labels, and lookups by
 * rectangle. Most tests load the map from makeMap, while one builds its own records to reach the
 * edge cases of masks and labels. Refused maps are tested for their error text and for leaving the
 * earlier state as it was. The last test loads no map and instead ties the storage to a marker
 * storage, whose changes must show up in lookups.
 */
#include "MapWriter.h"
#include "StaticDataWriter.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "minimap/markers/TMinimapMarkerStorage.h"
#include "support/TestText.h"

#include <QSignalSpy>

#include <array>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

using dravo::assets::TAsset;
using dravo::cyclopedia::TCyclopediaMapStaticDataStorage;
using namespace dravo::assetgenerator;

// Holds a fresh storage and a spy that records its asset requests from the start, so requests made
// during a load can be counted afterwards.
class CyclopediaMapStaticDataStorageTest : public ::testing::Test {
protected:
    CyclopediaMapStaticDataStorageTest()
        : m_Registered(qRegisterMetaType<TAsset>("dravo::assets::TAsset"))
        , m_Requests(&m_Storage, &TCyclopediaMapStaticDataStorage::newAssetDataToLoad)
    {
    }

    // Members are initialised in the order they are declared: the asset type is registered first,
    // then the storage is built, then the spy connects to it. Moving the spy above the storage
    // would connect it to an object that does not exist yet.
    int m_Registered;
    TCyclopediaMapStaticDataStorage m_Storage;
    QSignalSpy m_Requests;
};

TEST_F(CyclopediaMapStaticDataStorageTest, AreasAndSubAreasAreReadWithIdsCutToSixteenBits)
{
    m_Storage.loadStaticMapData(serialize(makeMap()));

    ASSERT_EQ(m_Storage.getAreas().size(), 2u);
    const auto &harbour = m_Storage.getAreas().at(1);
    // The later record with an id that is 1 after the cut is ignored.
    EXPECT_EQ(harbour.name, "Harbour Town");
    EXPECT_EQ(harbour.alias, "Harbour");
    // Id 99 stays in the list although no sub-area record with that id is kept; the list is not
    // filtered against the known sub-areas.
    EXPECT_EQ(harbour.subAreaIds, (std::set<std::uint16_t> { 12, 13, 99 }));
    EXPECT_TRUE(harbour.rejectDonations);
    // Its only sub-area with a mask places its label.
    EXPECT_EQ(harbour.labelCoordinate.x, 32020);
    EXPECT_EQ(harbour.labelCoordinate.y, 32115);
    const auto &forest = m_Storage.getAreas().at(2);
    EXPECT_FALSE(forest.rejectDonations);
    EXPECT_EQ(forest.labelCoordinate.x, 32200);
    EXPECT_EQ(forest.labelCoordinate.y, 32050);

    // Sub-areas know their area; one that no area lists keeps 0; the unknown type is dropped.
    ASSERT_EQ(m_Storage.getSubAreas().size(), 3u);
    EXPECT_EQ(m_Storage.getSubAreas().at(12).areaId, 1);
    EXPECT_EQ(m_Storage.getSubAreas().at(13).areaId, 1);
    EXPECT_EQ(m_Storage.getSubAreas().at(14).areaId, 0);
    // The literal is split after \x9c because a hex escape takes in all hex digits that follow,
    // and the "be" of the next part would be read as two more.
    EXPECT_EQ(m_Storage.getSubareaName(13),
        QString::fromUtf8("Market \xc3\x9c"
                          "berseeplatz"));

    // The name getters answer an unknown id with an empty string, unlike at() on the maps, which
    // throws.
    EXPECT_EQ(m_Storage.getAreaName(3), QString());
    EXPECT_EQ(m_Storage.getSubareaName(15), QString());

    // The extent is the difference of the two corners: 32300 - 31999 = 301 and 32100 - 31999 =
    // 101.
    const auto &bounds = m_Storage.getMapBounds();
    EXPECT_EQ(bounds.origin().x, 31999);
    EXPECT_EQ(bounds.extent().width(), 301);
    EXPECT_EQ(bounds.extent().height(), 101);
    EXPECT_EQ(bounds.extent().floorCount(), 1);
}

TEST_F(CyclopediaMapStaticDataStorageTest, ResourceFilesAreAskedForAndMasksPlaced)
{
    m_Storage.loadStaticMapData(serialize(makeMap()));

    // The mask of an unknown sub-area is not asked for; a missing tile is not worth a report.
    ASSERT_EQ(m_Requests.count(), 3);
    // The rows stand in the order in which the requests are sent, so the test fixes that order
    // too.
    const struct {
        const char *file;
        bool reportLoadError;
    } expected[] = { { MapMaskFileName, true }, { MapSatelliteTileFileName, false },
        { MapMinimapTileFileName, false } };
    for (int i = 0; i < 3; ++i) {
        const TAsset asset = m_Requests.at(i).at(0).value<TAsset>();
        EXPECT_EQ(asset.m_Type, dravo::assets::MAP_RESOURCE);
        EXPECT_EQ(asset.m_FileName, QLatin1String(expected[i].file));
        EXPECT_TRUE(asset.m_IsValid);
        EXPECT_EQ(asset.m_ReportLoadError, expected[i].reportLoadError);
        // The second argument of the signal is false for all three requests.
        EXPECT_FALSE(m_Requests.at(i).at(1).toBool());
    }

    const auto &docks = m_Storage.getSubAreas().at(12);
    EXPECT_EQ(docks.maskFileName, QLatin1String(MapMaskFileName));
    EXPECT_EQ(docks.maskSize, QSize(40, 30));
    // The end of a volume is the first field past it: 32100 + 30 = 32130, and floor 7 alone ends
    // at 8.
    EXPECT_EQ(docks.volume.origin().x, 32000);
    EXPECT_EQ(docks.volume.end().y, 32130);
    EXPECT_EQ(docks.volume.end().z, 8);
    // A sub-area without a mask file keeps an empty name and the size of a default QSize, -1 by
    // -1, which tells it apart from a mask of zero size.
    EXPECT_TRUE(m_Storage.getSubAreas().at(13).maskFileName.isEmpty());
    EXPECT_EQ(m_Storage.getSubAreas().at(13).maskSize, QSize(-1, -1));
}

// The map file's volumes and labels, and where the storage puts them.
TEST_F(CyclopediaMapStaticDataStorageTest, AreasCoverTheirSubAreasAndUnplacedLabelsSitInTheMiddle)
{
    namespace pb = dravo::protobuf::map;
    pb::Map map;
    // The returned record belongs to the map; it is handed back so that a label can be added to
    // it.
    const auto addArea = [&map](pb::AREA_TYPE type, std::uint32_t id, std::vector<std::uint32_t> subAreaIds) {
        pb::Area &area = *map.add_areas();
        area.set_area_type(type);
        area.set_area_id(id);
        for (const std::uint32_t subAreaId : subAreaIds)
            area.add_subarea_ids(subAreaId);
        return &area;
    };
    // Masks are placed on floor 7, so the volumes below have 7 as origin and 8 as end wherever a
    // mask was found.
    const auto addMask = [&map](std::uint32_t subAreaId, std::uint32_t x, std::uint32_t y,
                             std::uint32_t width, std::uint32_t height) {
        pb::MapFile &file = *map.add_resource_files();
        file.set_file_type(pb::MAP_FILE_TYPE_SUBAREA);
        file.set_file_name("mask-" + std::to_string(subAreaId) + ".png");
        file.set_area_id(subAreaId);
        file.mutable_top_left_coordinate()->set_x(x);
        file.mutable_top_left_coordinate()->set_y(y);
        file.mutable_top_left_coordinate()->set_z(7);
        file.set_fields_width(width);
        file.set_fields_height(height);
    };
    addArea(pb::AREA_TYPE_AREA, 1, { 2, 3 });
    addArea(pb::AREA_TYPE_AREA, 4, { 5 });
    // This area shares sub-area 2 with area 1 but has a label of its own.
    pb::Area *placed = addArea(pb::AREA_TYPE_AREA, 6, { 2 });
    placed->mutable_label_coordinate()->set_x(500);
    placed->mutable_label_coordinate()->set_y(600);
    placed->mutable_label_coordinate()->set_z(6);
    // Sub-area 8 gets a record below but no mask, which leaves area 7 with nothing to measure.
    addArea(pb::AREA_TYPE_AREA, 7, { 8 });
    addArea(pb::AREA_TYPE_AREA, 10, { 9 });
    for (const std::uint32_t subAreaId : { 2, 3, 5, 8, 9 })
        addArea(pb::AREA_TYPE_SUBAREA, subAreaId, {});
    // These two masks span 100 to 110 by 100 to 110 and 120 to 130 by 90 to 100. Together they
    // give area 1 the box 100 to 130 by 90 to 110, with its middle at (115, 100).
    addMask(2, 100, 100, 10, 10);
    addMask(3, 120, 90, 10, 10);
    // Odd sizes round the middle down: 100 + 5 / 2 gives 102, and half of one row gives 0.
    addMask(5, 100, 0, 5, 1);
    // Position and width are both beyond the range of a signed 32-bit int. Each is cut to 65535,
    // so the end is 65535 + 65535 = 131070 and the middle 98302; in y, 7 + 3 / 2 gives 8.
    addMask(9, 4000000000u, 7, 4000000000u, 3);
    m_Storage.loadStaticMapData(serialize(map));

    // An area that covers nothing keeps a volume of no width or height on floor 0, which is why
    // its end has z 1.
    const struct {
        std::uint16_t areaId;
        std::array<int, 6> volume; // origin x, y, z, end x, y, z
        std::array<int, 3> label;
    } expected[] = {
        { 1, { 100, 90, 7, 130, 110, 8 }, { 115, 100, 7 } },
        { 4, { 100, 0, 7, 105, 1, 8 }, { 102, 0, 7 } },
        // A placed label keeps the area from covering its sub-areas.
        { 6, { 0, 0, 0, 0, 0, 1 }, { 500, 600, 6 } },
        // Sub-areas without masks give nothing to cover.
        { 7, { 0, 0, 0, 0, 0, 1 }, { 0, 0, 0 } },
        // Positions and sizes past the world end at its edge.
        { 10, { 65535, 7, 7, 131070, 10, 8 }, { 98302, 8, 7 } },
    };
    for (const auto &row : expected) {
        const auto &area = m_Storage.getAreas().at(row.areaId);
        EXPECT_EQ(
            (std::array<int, 6> { area.volume.origin().x, area.volume.origin().y, area.volume.origin().z,
                area.volume.end().x, area.volume.end().y, area.volume.end().z }),
            row.volume)
            << row.areaId;
        EXPECT_EQ(
            (std::array<int, 3> { area.labelCoordinate.x, area.labelCoordinate.y, area.labelCoordinate.z }),
            row.label)
            << row.areaId;
    }
    // Sub-area 2 is listed by areas 1 and 6: the later one is its area.
    EXPECT_EQ(m_Storage.getSubAreas().at(2).areaId, 6);
    // A sub-area's label is the middle of its own mask: 120 + 10 / 2 = 125 and 90 + 10 / 2 = 95.
    const auto &subAreaLabel = m_Storage.getSubAreas().at(3).labelCoordinate;
    EXPECT_EQ((std::array<int, 3> { subAreaLabel.x, subAreaLabel.y, subAreaLabel.z }),
        (std::array<int, 3> { 125, 95, 7 }));
}

TEST_F(CyclopediaMapStaticDataStorageTest, ABrokenMapIsRefusedAsAWhole)
{
    const QByteArray map = serialize(makeMap());
    // One input is a real map cut off two bytes before its end, the other was never a map. Both
    // must end in the same error.
    for (const QByteArray &bytes : { map.left(map.size() - 2), QByteArray("these bytes are no message") }) {
        try {
            m_Storage.loadStaticMapData(bytes);
            // Reached only if the load returns normally; FAIL records the failure and leaves the
            // test at once.
            FAIL() << "no exception";
        } catch (const std::runtime_error &error) {
            EXPECT_STREQ(error.what(), "Invalid map data.");
        }
    }
    // No areas and no requests: the bytes are refused before anything is stored or asked for.
    EXPECT_TRUE(m_Storage.getAreas().empty());
    EXPECT_EQ(m_Requests.count(), 0);
}

// Each would cover the world with minimap blocks on every floor, a minute of
// work for a few hundred bytes, or draw a picture larger than any image,
// whose size in pixels overflowed; the map loaded before stays.
TEST_F(CyclopediaMapStaticDataStorageTest, BoundsWiderOrHigherThanAnyWorldAreRefused)
{
    // A good map goes in first, so that the checks after the loop can tell a refusal from a
    // storage that was emptied.
    m_Storage.loadStaticMapData(serialize(makeMap()));
    // The rows follow the order of makeOversizedMaps, and the names are compared so that a shifted
    // row is noticed. The third map shows that one side is enough: 101 fields are within the
    // limit, 32300 are not.
    const struct {
        const char *name;
        const char *error;
    } expected[] = {
        { "map-bounds-of-the-whole-world",
            "Map bounds of 65535 x 65535 fields exceed the largest map of 4096 x 4096." },
        { "map-areas-under-bounds-to-the-world-end",
            "Map bounds of 33536 x 33536 fields exceed the largest map of 4096 x 4096." },
        { "map-bounds-across-the-world",
            "Map bounds of 32300 x 101 fields exceed the largest map of 4096 x 4096." },
        { "map-picture-at-a-scale-past-any-image",
            "Map picture 'map-satellite-31744-31744-7.png' of 40 x 30 fields at scale 3e+37 exceeds 8192 "
            "pixels a side." },
    };
    const std::vector<TOversizedMap> maps = makeOversizedMaps();
    // The loop uses one index for both lists, so their lengths must agree before it starts.
    ASSERT_EQ(maps.size(), std::size(expected));
    for (std::size_t index = 0; index < maps.size(); ++index) {
        SCOPED_TRACE(maps[index].name);
        EXPECT_STREQ(maps[index].name, expected[index].name);
        EXPECT_EQ(dravo::test::errorOf([&] { m_Storage.loadStaticMapData(serialize(maps[index].map)); }),
            expected[index].error);
    }
    // After four refused loads the areas and the width of 301 are still those of the first map.
    EXPECT_EQ(m_Storage.getAreas().size(), 2u);
    EXPECT_EQ(m_Storage.getMapBounds().extent().width(), 301);

    // The largest map there may be is taken.
    dravo::protobuf::map::Map largest = makeMap();
    // The bounds start at 31999, so adding 4096 makes a side of exactly 4096 fields: the limit
    // itself is still allowed.
    largest.mutable_bottom_right_tile_coordinate()->set_x(31999 + 4096);
    largest.mutable_bottom_right_tile_coordinate()->set_y(31999 + 4096);
    m_Storage.loadStaticMapData(serialize(largest));
    EXPECT_EQ(m_Storage.getMapBounds().extent().width(), 4096);
}

// Returns the names in the order the storage gives them. The get throws if an entry is not a
// sub-area, so a lookup that mixed in other kinds of data would fail the test.
std::vector<QString> subAreaNamesIn(
    const TCyclopediaMapStaticDataStorage &storage, const dravo::worldmap::TWorldMapCuboid &volume)
{
    std::vector<QString> names;
    for (const auto &entry : storage.getAreasInRect(volume))
        names.push_back(boost::get<dravo::worldmap::TSubAreaWorldMapAreaData>(entry.second).name);
    return names;
}

TEST_F(CyclopediaMapStaticDataStorageTest, SubAreasAreFoundByTheBlockTheyTouchOnTheirFloor)
{
    using dravo::worldmap::TWorldMapCoordinate;
    using dravo::worldmap::TWorldMapCuboid;
    m_Storage.loadStaticMapData(serialize(makeMap()));
    const std::vector<QString> docks { QStringLiteral("Docks") };

    // The docks' mask covers 32000..32039 x 32100..32129 on floor 7.
    EXPECT_EQ(subAreaNamesIn(m_Storage, TWorldMapCuboid(TWorldMapCoordinate(32039, 32129, 7), 1, 1)), docks);
    // The docks end at 32040, where this rectangle begins. Sharing that edge is enough to be
    // found; starting one field further on, at 32041, is not.
    EXPECT_EQ(subAreaNamesIn(m_Storage, TWorldMapCuboid(TWorldMapCoordinate(32040, 32100, 7), 5, 5)), docks);
    EXPECT_TRUE(
        subAreaNamesIn(m_Storage, TWorldMapCuboid(TWorldMapCoordinate(32041, 32100, 7), 5, 5)).empty());
    // This rectangle misses on both axes: it ends at 31995, short of 32000, and begins at 32131,
    // past the docks' end at 32130.
    EXPECT_TRUE(
        subAreaNamesIn(m_Storage, TWorldMapCuboid(TWorldMapCoordinate(31990, 32131, 7), 5, 5)).empty());
    // One floor up the same fields are drawn one field further north-west: not the docks' floor.
    EXPECT_TRUE(
        subAreaNamesIn(m_Storage, TWorldMapCuboid(TWorldMapCoordinate(32002, 32102, 6), 1, 1)).empty());
}

TEST_F(CyclopediaMapStaticDataStorageTest, NPCsKnowTheAreaOfTheirSubArea)
{
    using dravo::worldmap::TNPCMarkerWorldMapAreaData;
    using dravo::worldmap::TWorldMapCoordinate;
    using dravo::worldmap::TWorldMapCuboid;
    m_Storage.loadStaticMapData(serialize(makeMap()));

    // The rectangle runs from 32005 to 32010 and from 32105 to 32110, so the ferryman stands right
    // on its far corner; touching counts for markers as well.
    const auto nearFerryman =
        m_Storage.getMarkerAreasInRect(TWorldMapCuboid(TWorldMapCoordinate(32005, 32105, 7), 5, 5));
    ASSERT_EQ(nearFerryman.size(), 1U);
    const auto &ferryman = boost::get<TNPCMarkerWorldMapAreaData>(nearFerryman.front().second);
    EXPECT_EQ(ferryman.name, QStringLiteral("Ferryman"));
    // The marker names sub-area 12, and the area id 1 is the one that sub-area got from the area
    // listing it.
    EXPECT_EQ(ferryman.subAreaId, 12);
    EXPECT_EQ(ferryman.areaId, 1);
    EXPECT_EQ(nearFerryman.front().first.origin(), TWorldMapCoordinate(32010, 32110, 7));

    // The hermit's sub-area is unknown, and so is his area.
    const auto atOrigin = m_Storage.getMarkerAreasInRect(TWorldMapCuboid(TWorldMapCoordinate(0, 0, 0), 1, 1));
    // The hermit is found at the world's origin. His marker is kept despite the unknown sub-area,
    // with 0 as its area id.
    ASSERT_EQ(atOrigin.size(), 1U);
    EXPECT_EQ(boost::get<TNPCMarkerWorldMapAreaData>(atOrigin.front().second).areaId, 0);
}

TEST(CyclopediaMapStaticDataMarkersTest, MinimapMarkersFollowTheMarkerStorage)
{
    using dravo::worldmap::TMinimapMarkerWorldMapAreaData;
    using dravo::worldmap::TWorldMapCoordinate;
    using dravo::worldmap::TWorldMapCuboid;
    const auto pMarkers = std::make_shared<dravo::minimap::TMinimapMarkerStorage>();
    const TWorldMapCoordinate field(32020, 32120, 7);
    // The marker is set before the map storage exists, so the lookup below shows that markers
    // already present are picked up on construction.
    pMarkers->setMarker({ field, 3, QStringLiteral("Boat"), {} });
    TCyclopediaMapStaticDataStorage storage(pMarkers);
    // Connected after construction, the spy counts only what the deletion below sets off.
    QSignalSpy changed(&storage, &TCyclopediaMapStaticDataStorage::minimapMarkersChanged);
    const TWorldMapCuboid around(TWorldMapCoordinate(32015, 32115, 7), 10, 10);

    const auto markers = storage.getMarkerAreasInRect(around);
    ASSERT_EQ(markers.size(), 1U);
    EXPECT_EQ(boost::get<TMinimapMarkerWorldMapAreaData>(markers.front().second).symbol, 3);
    EXPECT_EQ(
        boost::get<TMinimapMarkerWorldMapAreaData>(markers.front().second).text, QStringLiteral("Boat"));

    // The deletion goes to the marker storage, not to the map storage. The latter has to follow by
    // itself, announce the change once and drop the marker from its lookups.
    pMarkers->deleteMarker(field);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(storage.getMarkerAreasInRect(around).empty());
}

} // namespace
