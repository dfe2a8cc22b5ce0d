/*
 * Verifies the block type used for map areas: how its end follows from origin and extent, how two
 * blocks intersect and when a block counts as valid. The end is exclusive, one past the last field
 * on each axis. A block is flattened to nine numbers before comparison, so an end that no longer
 * matches origin and extent is noticed even if the other two are right.
 */
#include "mapcoordinates/TWorldMapCuboid.h"

#include <array>
#include <gtest/gtest.h>

namespace {

using dravo::worldmap::TWorldMapCoordinate;
using dravo::worldmap::TWorldMapCuboid;
using dravo::worldmap::TWorldMapExtent;

// origin x, y, z, end x, y, z, extent x, y, z
std::array<int, 9> members(const TWorldMapCuboid &c)
{
    return { c.origin().x, c.origin().y, c.origin().z, c.end().x, c.end().y, c.end().z, c.extent().x,
        c.extent().y, c.extent().z };
}

// The end is stored alongside the extent, so each way of building a block has to keep the two in
// step, as in 92 + 18 = 110.
TEST(WorldMapCuboidTest, EveryConstructorKeepsTheEndAtOriginPlusExtent)
{
    EXPECT_EQ(members(TWorldMapCuboid()), (std::array<int, 9> { 0, 0, 0, 0, 0, 0, 0, 0, 0 }));
    EXPECT_EQ(members(TWorldMapCuboid({ 92, 94, 0 }, TWorldMapExtent(18, 14, 8))),
        (std::array<int, 9> { 92, 94, 0, 110, 108, 8, 18, 14, 8 }));
    // Given just a width and a height, the block is one floor deep, so its end floor is 8 for
    // origin floor 7.
    EXPECT_EQ(members(TWorldMapCuboid({ 10, 20, 7 }, 3, 4)),
        (std::array<int, 9> { 10, 20, 7, 13, 24, 8, 3, 4, 1 }));
    // A lone coordinate gives a block with one floor but no width or height. It marks a place and
    // covers no field.
    EXPECT_EQ(members(TWorldMapCuboid(TWorldMapCoordinate(10, 20, 7))),
        (std::array<int, 9> { 10, 20, 7, 10, 20, 8, 0, 0, 1 }));
}

// The result runs from the larger origin to the smaller end on each axis. For the overlap row, x
// runs from 5 to min(18, 25) = 18, y from 0 to min(14, 2) = 2 and floors from 6 to min(8, 10) = 8,
// which gives the extent 13, 2, 2.
TEST(WorldMapCuboidTest, IntersectionIsTheCommonBlockOrAllZero)
{
    struct Row {
        const char *label;
        TWorldMapCuboid a;
        TWorldMapCuboid b;
        std::array<int, 9> expected;
    };
    const TWorldMapCuboid tenByTen({ 0, 0, 0 }, TWorldMapExtent(10, 10, 1));
    // Touching and separate blocks differ: at x = 10 origin and end meet, so the position survives
    // with width 0, while at x = 11 the origin lies past the end and the whole result becomes
    // zero.
    const Row rows[] = {
        { "touching faces leave an empty block", tenByTen,
            TWorldMapCuboid({ 10, 0, 0 }, TWorldMapExtent(5, 5, 1)), { 10, 0, 0, 10, 5, 1, 0, 5, 1 } },
        { "apart", tenByTen, TWorldMapCuboid({ 11, 0, 0 }, TWorldMapExtent(5, 5, 1)),
            { 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
        { "overlap over floors", TWorldMapCuboid({ 0, 0, 0 }, TWorldMapExtent(18, 14, 8)),
            TWorldMapCuboid({ 5, -3, 6 }, TWorldMapExtent(20, 5, 4)), { 5, 0, 6, 18, 2, 8, 13, 2, 2 } },
        { "other floor", tenByTen, TWorldMapCuboid({ 0, 0, 2 }, TWorldMapExtent(10, 10, 1)),
            { 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
    };
    for (const Row &row : rows) {
        EXPECT_EQ(members(dravo::worldmap::intersectWorldMapCuboids(row.a, row.b)), row.expected)
            << row.label;
        // Swapping the arguments must not change the result.
        EXPECT_EQ(members(dravo::worldmap::intersectWorldMapCuboids(row.b, row.a)), row.expected)
            << row.label;
    }
}

// A block needs a positive extent on all three axes and must not start before 0,0,0 in coordinate
// order. As x decides first, 1,-5,0 passes despite its negative y, while 0,-5,3 ties on x and
// fails on y.
TEST(WorldMapCuboidTest, ValidityNeedsSizeAndCornersNotBeforeTheOriginOfTheWorld)
{
    struct Row {
        const char *label;
        TWorldMapCuboid cuboid;
        bool valid;
    };
    const Row rows[] = {
        { "one field", TWorldMapCuboid({ 0, 0, 0 }, TWorldMapExtent(1, 1, 1)), true },
        { "no floors", TWorldMapCuboid({ 0, 0, 0 }, TWorldMapExtent(18, 14, 0)), false },
        { "a marked field", TWorldMapCuboid(TWorldMapCoordinate(5, 5, 7)), false },
        { "negative x", TWorldMapCuboid({ -1, 5, 0 }, TWorldMapExtent(5, 5, 1)), false },
        // The test is the coordinate order, not one per component.
        { "negative y behind x 0", TWorldMapCuboid({ 0, -5, 3 }, TWorldMapExtent(5, 5, 1)), false },
        { "negative y behind x 1", TWorldMapCuboid({ 1, -5, 0 }, TWorldMapExtent(5, 5, 1)), true },
        { "negative width", TWorldMapCuboid({ 1, 1, 0 }, TWorldMapExtent(-1, 5, 1)), false },
    };
    for (const Row &row : rows)
        EXPECT_EQ(row.cuboid.isValid(), row.valid) << row.label;
}

} // namespace
