/*
 * Fixes which part of the map is streamed around a position, which part follows a step or a floor
 * change, and in what order the fields arrive. Volumes are blocks of 18 by 14 fields per floor,
 * with the origin given for the block's top floor. Since the view is slanted, that origin is
 * shifted by one field in x and y for each floor between the position and the top of the block.
 * The same shift reappears when an index in the stream is turned back into a coordinate.
 */
#include "mapcoordinates/StreamedMapVolume.h"

#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace {

using dravo::worldmap::TWorldMapCoordinate;
using dravo::worldmap::TWorldMapCuboid;

// origin x, y, z, extent x, y, z
std::array<int, 6> originAndExtent(const TWorldMapCuboid &c)
{
    return { c.origin().x, c.origin().y, c.origin().z, c.extent().x, c.extent().y, c.extent().z };
}

// Up to floor 7 the block covers floors 0 to 7; deeper down it covers two floors either way, cut
// off at floor 15. That leaves five floors at 13, four at 14 and three at 15.
TEST(StreamedMapVolumeTest, StreamedVolumeCoversEighteenByFourteenOnTheFloorsInView)
{
    struct Row {
        TWorldMapCoordinate position;
        std::array<int, 6> expected;
    };
    // The unshifted corner is 8 left of and 6 above the position. From floor 7 up to floor 0 the
    // shift is 7, so 100,100 gives 99,101; from floor 8 up to floor 6 it is 2, giving 94,96.
    const Row rows[] = {
        { { 100, 100, 7 }, { 99, 101, 0, 18, 14, 8 } },
        { { 100, 100, 0 }, { 92, 94, 0, 18, 14, 8 } },
        { { 100, 100, 8 }, { 94, 96, 6, 18, 14, 5 } },
        { { 100, 100, 10 }, { 94, 96, 8, 18, 14, 5 } },
        { { 100, 100, 13 }, { 94, 96, 11, 18, 14, 5 } },
        { { 100, 100, 14 }, { 94, 96, 12, 18, 14, 4 } },
        { { 100, 100, 15 }, { 94, 96, 13, 18, 14, 3 } },
        // Near the world's edge the block reaches into negative columns.
        { { 3, 2, 7 }, { 2, 3, 0, 18, 14, 8 } },
    };
    for (const Row &row : rows)
        EXPECT_EQ(originAndExtent(dravo::worldmap::streamedMapVolumeAround(row.position)), row.expected)
            << row.position.z;
}

// The position passed in is the one after the move. A sideways step brings one column or row on
// all floors in view, and a floor change brings whole floors that were not in view before.
TEST(StreamedMapVolumeTest, ScrollsAndFloorChangesCarryTheNewEdge)
{
    namespace wm = dravo::worldmap;
    struct Row {
        const char *label;
        TWorldMapCuboid cuboid;
        std::array<int, 6> expected;
        std::int64_t fields;
    };
    // Climbing to 7 brings floors 0 to 5, since 6 and 7 were already in view from 8: 6 * 18 * 14 =
    // 1512 fields. Descending to 8 brings 8 to 10. Moves that stay above ground bring nothing, and
    // neither does reaching 14, as floor 16 does not exist.
    const Row rows[] = {
        { "left column", wm::leftColumnVolume({ 99, 100, 7 }), { 98, 101, 0, 1, 14, 8 }, 112 },
        { "right column", wm::rightColumnVolume({ 101, 100, 7 }), { 117, 101, 0, 1, 14, 8 }, 112 },
        { "top row", wm::topRowVolume({ 100, 99, 7 }), { 99, 100, 0, 18, 1, 8 }, 144 },
        { "bottom row", wm::bottomRowVolume({ 100, 101, 10 }), { 94, 110, 8, 18, 1, 5 }, 90 },
        { "climb below ground", wm::topFloorChangeVolume({ 101, 101, 9 }), { 95, 97, 7, 18, 14, 1 }, 252 },
        { "climb to the ground", wm::topFloorChangeVolume({ 101, 101, 7 }), { 100, 102, 0, 18, 14, 6 },
            1512 },
        { "climb above ground", wm::topFloorChangeVolume({ 101, 101, 6 }), { 99, 101, 0, 0, 0, 0 }, 0 },
        { "descend below ground", wm::bottomFloorChangeVolume({ 100, 100, 8 }), { 92, 94, 8, 18, 14, 3 },
            756 },
        { "descend to 9", wm::bottomFloorChangeVolume({ 100, 100, 9 }), { 90, 92, 11, 18, 14, 1 }, 252 },
        { "descend to 13", wm::bottomFloorChangeVolume({ 100, 100, 13 }), { 90, 92, 15, 18, 14, 1 }, 252 },
        { "descend to 14", wm::bottomFloorChangeVolume({ 100, 100, 14 }), { 94, 96, 12, 0, 0, 0 }, 0 },
        { "descend above ground", wm::bottomFloorChangeVolume({ 100, 100, 5 }), { 97, 99, 0, 0, 0, 0 }, 0 },
    };
    for (const Row &row : rows) {
        EXPECT_EQ(originAndExtent(row.cuboid), row.expected) << row.label;
        // An empty volume must count zero fields, so that no field data is expected for it.
        EXPECT_EQ(wm::fieldCountOf(row.cuboid), row.fields) << row.label;
    }
}

// Within a floor y runs fastest, then x, so 14 indices make a column and 252 a floor. The flag
// chooses whether floors are listed upwards or downwards.
TEST(StreamedMapVolumeTest, ProtocolOrderRunsFloorByFloorThenColumnByColumn)
{
    namespace wm = dravo::worldmap;
    const auto at = [](const TWorldMapCuboid &cuboid, std::int64_t index, bool underground) {
        const TWorldMapCoordinate c = wm::fieldCoordinateInProtocolOrder(cuboid, index, underground);
        return std::array<int, 3> { c.x, c.y, c.z };
    };

    // Above ground the deepest floor comes first, at the position's own block.
    const TWorldMapCuboid surface = wm::streamedMapVolumeAround({ 100, 100, 7 });
    // The block's origin 99,101 belongs to floor 0; moved seven floors down it becomes 92,94.
    // Index 252 starts the next floor up, one field further in x and y.
    EXPECT_EQ(at(surface, 0, false), (std::array<int, 3> { 92, 94, 7 }));
    EXPECT_EQ(at(surface, 1, false), (std::array<int, 3> { 92, 95, 7 }));
    EXPECT_EQ(at(surface, 14, false), (std::array<int, 3> { 93, 94, 7 }));
    EXPECT_EQ(at(surface, 252, false), (std::array<int, 3> { 93, 95, 6 }));
    // The last index is 8 * 252 - 1: column 17 and row 13 on floor 0, where the shift is back to
    // 7, hence 92 + 17 + 7 = 116 and 94 + 13 + 7 = 114.
    EXPECT_EQ(at(surface, 2015, false), (std::array<int, 3> { 116, 114, 0 }));

    // Below ground the highest floor comes first.
    const TWorldMapCuboid below = wm::streamedMapVolumeAround({ 100, 100, 10 });
    EXPECT_EQ(at(below, 0, true), (std::array<int, 3> { 94, 96, 8 }));
    // The last of five floors is 12, four below the origin's floor 8, so the shift is negative: 94
    // + 17 - 4 = 107 and 96 + 13 - 4 = 105.
    EXPECT_EQ(at(below, 1259, true), (std::array<int, 3> { 107, 105, 12 }));

    // A climb to the ground lists floors 5 down to 0.
    const TWorldMapCuboid climb = wm::topFloorChangeVolume({ 101, 101, 7 });
    std::vector<int> floors;
    // A stride of one full floor samples the first field of each, which is enough to read off the
    // floor order.
    for (std::int64_t i = 0; i < wm::fieldCountOf(climb); i += 252)
        floors.push_back(at(climb, i, false)[2]);
    EXPECT_EQ(floors, (std::vector<int> { 5, 4, 3, 2, 1, 0 }));
}

} // namespace
