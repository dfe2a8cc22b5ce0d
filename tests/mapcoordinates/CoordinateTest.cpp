/*
 * Pins down the arithmetic of map coordinates: their sort order, sums and differences, the
 * direction of a single step, the projection between floors and the conversion between fields and
 * subfields. Most checks run over tables of literal rows, so a further case is a further row.
 * Results are compared as plain number tuples, which makes all three components count in each
 * comparison.
 */
#include "mapcoordinates/FieldSubfieldConversion.h"
#include "mapcoordinates/TWorldMapCoordinate.h"
#include "mapcoordinates/TWorldMapExtent.h"
#include "mapcoordinates/TWorldMapSubfieldCoordinate.h"

#include <gtest/gtest.h>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>

namespace {

using dravo::worldmap::TWorldMapCoordinate;
using dravo::worldmap::TWorldMapExtent;
using dravo::worldmap::TWorldMapSubfieldCoordinate;

std::tuple<int, int, int> xyz(const ::shared::TCoordinate &c)
{
    return { c.x, c.y, c.z };
}

// The first component that differs decides. That is why x = -1 sorts before x = 0 even with a
// larger y and floor.
TEST(WorldMapCoordinateTest, OrdersByXThenYThenFloor)
{
    struct Row {
        TWorldMapCoordinate a;
        TWorldMapCoordinate b;
        bool aBeforeB;
    };
    const Row rows[] = {
        { { 5, 9, 7 }, { 6, 0, 0 }, true },
        { { 5, 9, 7 }, { 5, 10, 0 }, true },
        { { 5, 9, 7 }, { 5, 9, 8 }, true },
        { { 5, 9, 7 }, { 5, 9, 7 }, false },
        { { 6, 0, 0 }, { 5, 9, 7 }, false },
        { { -1, 100, 15 }, { 0, 0, 0 }, true },
    };
    for (const Row &row : rows) {
        EXPECT_EQ(row.a < row.b, row.aBeforeB) << row.a.x << "," << row.a.y << "," << row.a.z;
        // Equality has to agree with the ordering: two coordinates are equal exactly when neither
        // comes before the other. Otherwise a sorted container and operator== would disagree about
        // duplicates.
        EXPECT_EQ(row.a == row.b, !(row.a < row.b) && !(row.b < row.a));
    }

    // A map keyed by coordinates runs column by column.
    const std::map<TWorldMapCoordinate, int> fields { { { 2, 0, 0 }, 3 }, { { 1, 5, 0 }, 2 },
        { { 1, 4, 9 }, 1 } };
    // Iteration follows the key order (1,4,9), (1,5,0), (2,0,0), whose stored values are 1, 2, 3,
    // although they were inserted the other way round.
    int expected = 1;
    for (const auto &[coordinate, order] : fields)
        EXPECT_EQ(order, expected++);
}

TEST(WorldMapCoordinateTest, AddsExtentsAndTakesSteps)
{
    EXPECT_EQ(
        xyz(TWorldMapCoordinate(100, 100, 7) + TWorldMapExtent(18, 14, 1)), std::make_tuple(118, 114, 8));
    EXPECT_EQ(
        xyz(TWorldMapCoordinate(101, 99, 7) - TWorldMapCoordinate(100, 100, 7)), std::make_tuple(1, -1, 0));
}

// Directions count clockwise from 0 at negative y, with y growing downwards: right is 2, down is
// 4, left is 6, and the diagonals take the odd numbers.
TEST(WorldMapCoordinateTest, OneFieldStepsMapToDirections)
{
    struct Row {
        int dx, dy, dz;
        int direction;
    };
    const Row steps[] = {
        { 0, -1, 0, 0 },
        { 1, -1, 0, 1 },
        { 1, 0, 0, 2 },
        { 1, 1, 0, 3 },
        { 0, 1, 0, 4 },
        { -1, 1, 0, 5 },
        { -1, 0, 0, 6 },
        { -1, -1, 0, 7 },
    };
    for (const Row &row : steps)
        EXPECT_EQ(dravo::worldmap::directionFromOffset({ row.dx, row.dy, row.dz }), row.direction);

    struct Refused {
        TWorldMapExtent step;
        const char *text;
    };
    // A step must stay on its floor, move by at most one field per axis and not be zero. The
    // message quotes the offset, so its exact text is part of the check.
    const Refused refused[] = {
        { { 0, 0, 0 }, "0,0,0 cannot be mapped to a single step!" },
        { { 0, -1, 1 }, "0,-1,1 cannot be mapped to a single step!" },
        { { 2, 0, 0 }, "2,0,0 cannot be mapped to a single step!" },
        { { 1, -2, 0 }, "1,-2,0 cannot be mapped to a single step!" },
    };
    for (const Refused &row : refused) {
        try {
            dravo::worldmap::directionFromOffset(row.step);
            // Reached only if no exception was thrown, which would otherwise let the row pass
            // unnoticed.
            ADD_FAILURE() << row.text;
        } catch (const std::invalid_argument &error) {
            EXPECT_STREQ(error.what(), row.text);
        }
    }
}

TEST(WorldMapCoordinateTest, FloorProjectionFollowsTheLineOfSight)
{
    // Each floor upwards adds one to x and y, so going from floor 9 to 7 turns 100,200 into
    // 102,202. Going down subtracts in the same way.
    EXPECT_EQ(xyz(dravo::worldmap::shiftCoordinateToFloor({ 100, 200, 9 }, 7)), std::make_tuple(102, 202, 7));
    EXPECT_EQ(xyz(dravo::worldmap::shiftCoordinateToFloor({ 100, 200, 7 }, 9)), std::make_tuple(98, 198, 9));
    // Near x = 0 the projection runs into negative columns rather than clamping.
    EXPECT_EQ(xyz(dravo::worldmap::shiftCoordinateToFloor({ 0, 1, 5 }, 7)), std::make_tuple(-2, -1, 7));
}

TEST(WorldMapSubfieldCoordinateTest, ConvertsToAndFromFields)
{
    // A field spans 32 subfields in x and y, and the floor is untouched: 63 / 32 = 1 and 64 / 32 =
    // 2. The way back gives the field's first subfield, so 63 returns as 32 and the remainder is
    // lost.
    EXPECT_EQ(
        xyz(dravo::worldmap::fieldOf(TWorldMapSubfieldCoordinate(63, 64, 7))), std::make_tuple(1, 2, 7));
    EXPECT_EQ(xyz(dravo::worldmap::topLeftSubfieldOf({ 1, 2, 7 })), std::make_tuple(32, 64, 7));
    // The division truncates towards zero.
    EXPECT_EQ(
        xyz(dravo::worldmap::fieldOf(TWorldMapSubfieldCoordinate(-31, -33, 0))), std::make_tuple(0, -1, 0));
    EXPECT_TRUE(TWorldMapSubfieldCoordinate(1, 2, 3) == TWorldMapSubfieldCoordinate(1, 2, 3));
    EXPECT_TRUE(TWorldMapSubfieldCoordinate(1, 2, 3) != TWorldMapSubfieldCoordinate(1, 2, 4));
}

} // namespace
