/*
 * Checks the path planner and the containers made for its search. The fixture holds a cost map, a
 * set of obstacle fields and one planner, and plan runs a search from Start that leaves its steps
 * in m_Path. The tests then compare the result code, the steps or the field where they end. The
 * container tests use fixed numbers to check index ranges, growth and the order in which nodes are
 * popped.
 */
#include "inputhandling/movement/PathContainers.h"
#include "inputhandling/movement/TPathOpenList.h"
#include "inputhandling/movement/TPathPlanner.h"
#include "mapcoordinates/TWorldMapExtent.h"
#include "minimap/tiles/TWaypointCostMap.h"

#include <gtest/gtest.h>

namespace {

using dravo::creatures::ECreatureMoveDirection;
using dravo::input::TPathPlanner;
using dravo::worldmap::TWorldMapCoordinate;

using TPath = std::vector<ECreatureMoveDirection>;

constexpr auto N = dravo::creatures::MOVE_NORTH;
constexpr auto E = dravo::creatures::MOVE_EAST;
constexpr auto S = dravo::creatures::MOVE_SOUTH;
constexpr auto SE = dravo::creatures::MOVE_SOUTH_EAST;

const TWorldMapCoordinate Start(1000, 1000, 7);

// A floor of uniform cost around the start, with walls drawn on it.
class PathPlannerTest : public testing::Test {
protected:
    PathPlannerTest()
    {
        // Gives 41 by 41 fields a cost of 100. Fields more than 20 away from the start, such as
        // the targets 25 away, stay unknown to the cost map.
        for (std::int32_t y = -20; y <= 20; ++y) {
            for (std::int32_t x = -20; x <= 20; ++x)
                m_Costs.setCost(at(x, y), 100);
        }
    }

    static TWorldMapCoordinate at(std::int32_t x, std::int32_t y)
    {
        return { Start.x + x, Start.y + y, Start.z };
    }

    void wall(std::int32_t x, std::int32_t y) { m_Costs.setCost(at(x, y), 255); }

    TPathPlanner::EResult plan(const TWorldMapCoordinate &target, bool walkOntoBlockedTarget = true)
    {
        return m_Planner.plan(Start, target, m_Costs, m_Obstacles, walkOntoBlockedTarget, m_Path);
    }

    // Where the path leads, relative to the start.
    std::pair<std::int32_t, std::int32_t> end() const
    {
        TWorldMapCoordinate position = Start;
        for (ECreatureMoveDirection step : m_Path)
            position = position + dravo::creatures::directionToOffset(step);
        return { position.x - Start.x, position.y - Start.y };
    }

    dravo::minimap::TWaypointCostMap m_Costs;
    std::set<TWorldMapCoordinate> m_Obstacles;
    TPathPlanner m_Planner;
    TPath m_Path;
};

TEST_F(PathPlannerTest, TwoStraightStepsBeatOneDiagonalOnUniformGround)
{
    EXPECT_EQ(plan(at(1, 1)), TPathPlanner::ReachesTarget);
    EXPECT_EQ(m_Path.size(), 2U);
    // Only the end is compared, since east then south and south then east are equally good.
    EXPECT_EQ(end(), std::make_pair(1, 1));
}

TEST_F(PathPlannerTest, TheDiagonalIsTakenWhenBothStraightNeighboursAreBlocked)
{
    wall(1, 0);
    wall(0, 1);
    EXPECT_EQ(plan(at(1, 1)), TPathPlanner::ReachesTarget);
    EXPECT_EQ(m_Path, (TPath { SE }));
}

TEST_F(PathPlannerTest, AWalkLeavingTheViewIsCutAtItsEdgeAndEndsBeforeTheTarget)
{
    // The walk stops 8 fields east of the start, and in the next search 6 fields north of it.
    EXPECT_EQ(plan(at(25, 0)), TPathPlanner::EndsBeforeTarget);
    EXPECT_EQ(m_Path, TPath(8, E));
    EXPECT_EQ(plan(at(0, -25)), TPathPlanner::EndsBeforeTarget);
    EXPECT_EQ(m_Path, TPath(6, N));
}

TEST_F(PathPlannerTest, AWindingWalkInsideTheViewIsCutAfterTenSteps)
{
    // A wall east of the start, open only at its southern end.
    for (std::int32_t y = -10; y <= 5; ++y)
        wall(1, y);
    // The way round the wall takes 6 steps south, 2 east and 6 north, 14 in all, so the last 4 are
    // cut off.
    EXPECT_EQ(plan(at(2, 0)), TPathPlanner::EndsBeforeTarget);
    ASSERT_EQ(m_Path.size(), 10U);
    EXPECT_EQ(m_Path.front(), S);
}

TEST_F(PathPlannerTest, AnEnclosedTargetHasNoWay)
{
    for (std::int32_t y = 2; y <= 6; ++y) {
        for (std::int32_t x = 2; x <= 6; ++x) {
            // Walls the whole rim of a 5 by 5 square, corners included, so that no diagonal step
            // slips in.
            if (x == 2 || x == 6 || y == 2 || y == 6)
                wall(x, y);
        }
    }
    EXPECT_EQ(plan(at(4, 4)), TPathPlanner::NoPath);
    EXPECT_TRUE(m_Path.empty());
}

TEST_F(PathPlannerTest, AnImpassableTargetIsEnteredOnlyWhenAllowed)
{
    wall(3, 0);
    // Without leave to enter, the walk ends on the field before the target and still counts as
    // ReachesTarget. When that field is the start itself, the result is NoStep, which is not the
    // same as NoPath.
    EXPECT_EQ(plan(at(3, 0), false), TPathPlanner::ReachesTarget);
    EXPECT_EQ(m_Path, (TPath { E, E }));
    EXPECT_EQ(plan(at(3, 0), true), TPathPlanner::ReachesTarget);
    EXPECT_EQ(m_Path, (TPath { E, E, E }));

    // Next to the start there is nothing to walk.
    wall(1, 0);
    EXPECT_EQ(plan(at(1, 0), false), TPathPlanner::NoStep);
}

TEST_F(PathPlannerTest, FlaggedFieldsAreObstaclesExceptStartAndTarget)
{
    // The start and the target are in the set too and must not stop the search. The blocked field
    // at (1, 0) rules out going straight east.
    m_Obstacles = { at(1, 0), at(2, 0), Start, at(2, 1) };
    EXPECT_EQ(plan(at(2, 0)), TPathPlanner::ReachesTarget);
    EXPECT_EQ(end(), std::make_pair(2, 0));
    EXPECT_NE(m_Path.front(), E);

    // Obstacles on another floor change nothing.
    m_Obstacles = { TWorldMapCoordinate(Start.x + 1, Start.y, Start.z - 1) };
    plan(at(2, 0));
    EXPECT_EQ(m_Path, (TPath { E, E }));
}

TEST_F(PathPlannerTest, UnexploredLandIsCrossedAtItsHighCost)
{
    dravo::minimap::TWaypointCostMap nothingKnown;
    EXPECT_EQ(m_Planner.plan(Start, at(3, -2), nothingKnown, m_Obstacles, true, m_Path),
        TPathPlanner::ReachesTarget);
    EXPECT_EQ(end(), std::make_pair(3, -2));
    EXPECT_EQ(m_Path.size(), 5U);
}

TEST_F(PathPlannerTest, FieldsNorthOfTheMapsOriginCountAsOpenGround)
{
    // Four unknown fields east cost more than two of them and a detour
    // beyond the map's northern edge.
    dravo::minimap::TWaypointCostMap nothingKnown;
    EXPECT_EQ(m_Planner.plan(TWorldMapCoordinate(1, 1, 7), TWorldMapCoordinate(5, 1, 7), nothingKnown,
                  m_Obstacles, true, m_Path),
        TPathPlanner::ReachesTarget);
    // Goes up to y = -1, four fields east along that row and back down: 8 steps, where the
    // straight way would take 4.
    EXPECT_EQ(m_Path, (TPath { N, N, E, E, E, E, S, S }));
}

// All three searches use the same planner, so anything left over from the one to (-3, 1) would
// show up as a different path.
TEST_F(PathPlannerTest, RepeatedSearchesGiveTheSameAnswer)
{
    wall(1, 0);
    plan(at(4, 2));
    const TPath first = m_Path;
    plan(at(-3, 1));
    plan(at(4, 2));
    EXPECT_EQ(m_Path, first);
}

TEST(PathContainersTest, TheGridReportsAnIndexOutsideItWithAllItsValues)
{
    // Covers -111 to 111 on both axes, as -111 + 223 - 1 is 111. For the failing call the message
    // gives shifted indexes as well: 112 + 111 is 223, one past the last, and 5 + 111 is 116.
    dravo::input::TGrid2D<int> grid(-111, -111, 223, 223);
    EXPECT_NO_THROW(grid.at(111, -111));
    try {
        grid.at(112, 5);
        FAIL() << "no exception";
    } catch (const TMyException &exception) {
        EXPECT_EQ(exception.location(), "Container 133");
        EXPECT_EQ(exception.message(),
            "Container 133: index out of range (original x: 112, original y: 5, x: 223, y: 116, xmin: -111, "
            "ymin: -111, dx: 223, dy: 223)");
    }
}

// Starts with indexes 1 to 4. Index 5 adds 3 places at the top, up to 7, and index -1 adds 3 at
// the bottom, down to -2, which makes 10. Stored values keep their index, and the untouched index
// 0 reads the fill value 9.
TEST(PathContainersTest, TheGrowableArrayGrowsBothWaysByItsStep)
{
    dravo::input::TGrowableArray<int> array(1, 4, 3, true, 9);
    array[1] = 1;
    array[4] = 4;
    EXPECT_EQ(array.capacity(), 4);
    array[5] = 5;
    EXPECT_EQ(array.capacity(), 7);
    array[-1] = -1;
    EXPECT_EQ(array.lowestIndex(), -2);
    EXPECT_EQ(array.capacity(), 10);
    EXPECT_EQ(array[1], 1);
    EXPECT_EQ(array[4], 4);
    EXPECT_EQ(array[5], 5);
    EXPECT_EQ(array[0], 9);
}

TEST(PathContainersTest, TheGrowableArrayRefusesAGrowthThatShrinksIt)
{
    // Holds indexes 0 and 1, so 2 and -1 both ask for growth, and a step of -5 would leave fewer
    // than no elements.
    dravo::input::TGrowableArray<int> array(0, 2, -5, false);
    EXPECT_THROW(array[2], TMyException);
    EXPECT_THROW(array[-1], TMyException);
}

TEST(PathOpenListTest, PopsBySmallestKeyAndFollowsDecreasedKeys)
{
    // The list keeps pointers to these nodes, so the vector must not be resized while they are in
    // it.
    std::vector<dravo::input::TPathNode> nodes(6);
    dravo::input::TPathOpenList list;
    const std::vector<std::int32_t> keys { 50, 20, 40, 10, 30, 60 };
    for (std::size_t i = 0; i < nodes.size(); ++i)
        list.push(keys[i], &nodes[i]);
    // Moves the last node from key 60, the largest, to 5, the smallest, so it comes out first. The
    // others follow by their keys 10, 20, 30, 40 and 50.
    list.decrease(&nodes[5], 5);
    std::vector<dravo::input::TPathNode *> order;
    while (!list.isEmpty()) {
        order.push_back(list.pop());
        EXPECT_EQ(order.back()->heapIndex, 0);
    }
    EXPECT_EQ(order,
        (std::vector<dravo::input::TPathNode *> {
            &nodes[5], &nodes[3], &nodes[1], &nodes[4], &nodes[2], &nodes[0] }));
}

} // namespace
