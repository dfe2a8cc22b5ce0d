/*
 * Exercises TWaypointCostMap, which keeps costs in tiles of 256 by 256 fields and reads a field by
 * rounding its position down to a tile origin. Tiles come into being through single costs or whole
 * images, and a field without a tile costs 254, as does one not yet set.
 */
#include "MinimapTileImages.h"
#include "minimap/tiles/TWaypointCostMap.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

using dravo::minimap::TWaypointCostMap;
using dravo::worldmap::TWorldMapCoordinate;

TEST(WaypointCostMapTest, SetCostMakesTheTileOfItsSquareOnce)
{
    TWaypointCostMap map;
    map.setCost({ 300, 520, 7 }, 17);
    ASSERT_EQ(map.tiles().size(), 1u);
    const TWaypointCostMap::TTile &tile = map.tiles().front();
    EXPECT_EQ(tile.origin, TWorldMapCoordinate(256, 512, 7));
    // Costs lie row by row: 520 - 512 = 8 rows down and 300 - 256 = 44 across.
    EXPECT_EQ(tile.costs[8 * 256 + 44], 17);
    EXPECT_EQ(std::count(tile.costs.begin(), tile.costs.end(), 254), 65535);

    map.setCost({ 511, 767, 7 }, 3);
    EXPECT_EQ(map.tiles().size(), 1u);
    map.setCost({ 512, 520, 7 }, 4);
    map.setCost({ 300, 520, 8 }, 5);
    EXPECT_EQ(map.tiles().size(), 3u);

    EXPECT_EQ(map.cost({ 300, 520, 7 }), 17);
    EXPECT_EQ(map.cost({ 511, 767, 7 }), 3);
    EXPECT_EQ(map.cost({ 300, 520, 8 }), 5);
    EXPECT_EQ(map.cost({ 301, 520, 7 }), 254);
    EXPECT_EQ(map.cost({ 1000, 1000, 7 }), 254);
    // Fields west and north of 0 round down to their own tile.
    EXPECT_EQ(map.cost({ -1, -1, 7 }), 254);
    map.setCost({ -1, -1, 7 }, 9);
    EXPECT_EQ(map.tiles().back().origin, TWorldMapCoordinate(-256, -256, 7));
    EXPECT_EQ(map.cost({ -1, -1, 7 }), 9);
}

TEST(WaypointCostMapTest, SetTileTakesTheImageLineByLine)
{
    TWaypointCostMap map;
    map.setCost({ 256, 0, 7 }, 1);
    map.setTile({ 256, 0, 7 }, minimapTileImage(3));
    ASSERT_EQ(map.tiles().size(), 1u);
    EXPECT_EQ(map.cost({ 256 + 10, 5, 7 }), (10 + 3 * 5) % 256);
    EXPECT_EQ(map.cost({ 256 + 255, 255, 7 }), (255 + 3 * 255) % 256);

    // Lines padded beyond their 256 pixels: only the pixels count.
    constexpr int Stride = 260;
    std::vector<uchar> bytes(Stride * 256, 0xEE);
    for (int y = 0; y < 256; ++y)
        std::fill_n(bytes.begin() + y * Stride, 256, static_cast<uchar>(y));
    // QImage does not copy this buffer, so bytes has to outlive padded.
    const QImage padded(bytes.data(), 256, 256, Stride, QImage::Format_Grayscale8);
    map.setTile({ 0, 0, 7 }, padded);
    EXPECT_EQ(map.cost({ 255, 1, 7 }), 1);
    EXPECT_EQ(map.cost({ 0, 2, 7 }), 2);
    EXPECT_EQ(map.cost({ 255, 255, 7 }), 255);
}

TEST(WaypointCostMapTest, SetTileRefusesImagesOfAnotherShape)
{
    TWaypointCostMap map;
    // The size is right, but a pixel takes four bytes instead of one.
    map.setTile({ 0, 0, 7 }, QImage(256, 256, QImage::Format_ARGB32));
    map.setTile({ 0, 0, 7 }, minimapTileImage(1).copy(0, 0, 128, 256));
    map.setTile({ 0, 0, 7 }, QImage());
    EXPECT_TRUE(map.tiles().empty());

    map.setCost({ 5, 5, 7 }, 33);
    // A refused image must also leave an existing tile as it was.
    map.setTile({ 0, 0, 7 }, QImage(300, 300, QImage::Format_Indexed8));
    EXPECT_EQ(map.cost({ 5, 5, 7 }), 33);
}

TEST(WaypointCostMapTest, AnUnroundedTileOriginIsNeverFound)
{
    TWaypointCostMap map;
    // The origin is stored as given, but a lookup of x = 100 rounds to 0 and misses it. Callers
    // must pass rounded origins.
    map.setTile({ 100, 0, 7 }, minimapTileImage(0));
    EXPECT_EQ(map.tiles().size(), 1u);
    EXPECT_EQ(map.cost({ 100, 0, 7 }), 254);
}

TEST(WaypointCostMapTest, RemoveTilesKeepsTheOthersInOrder)
{
    TWaypointCostMap map;
    for (const int x : { 0, 256, 512, 768 })
        map.setCost({ x, 0, 7 }, 1);
    // Origins without a tile, such as 5000, are passed over.
    map.removeTiles({ { 256, 0, 7 }, { 768, 0, 7 }, { 5000, 0, 7 } });
    ASSERT_EQ(map.tiles().size(), 2u);
    EXPECT_EQ(map.tiles()[0].origin, TWorldMapCoordinate(0, 0, 7));
    EXPECT_EQ(map.tiles()[1].origin, TWorldMapCoordinate(512, 0, 7));
    map.removeTiles({ { 1024, 0, 7 } });
    EXPECT_EQ(map.tiles().size(), 2u);
}

} // namespace
