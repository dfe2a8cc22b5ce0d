/*
 * Checks how world map areas are laid onto one plane and found again by volume queries. An area's
 * box is shifted by its floor number on both axes, so boxes from different floors can overlap in
 * the plane and a query also has to filter by floor. The parameterised suite fills a small index
 * in its fixture and runs each row's query against it, comparing sorted names. Separate tests
 * cover the box arithmetic, the empty index and duplicates.
 */
#include "cyclopedia/map/WorldMapAreaIndex.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <tuple>

namespace {

using namespace dravo::worldmap;

std::tuple<int, int, int, int> corners(const TWorldMapAreaBox &box)
{
    return { box.min_corner().get<0>(), box.min_corner().get<1>(), box.max_corner().get<0>(),
        box.max_corner().get<1>() };
}

TWorldMapAreaEntry npc(const char *name, const TWorldMapCuboid &area)
{
    return { area, TNPCMarkerWorldMapAreaData { QString::fromLatin1(name), 0, 0 } };
}

// Every entry must hold NPC marker data: boost::get on a reference throws if the variant holds
// another type. Sorting makes the comparison independent of the order in which the index returns
// its hits.
std::vector<QString> namesOf(const std::vector<TWorldMapAreaEntry> &entries)
{
    std::vector<QString> names;
    for (const TWorldMapAreaEntry &entry : entries)
        names.push_back(boost::get<TNPCMarkerWorldMapAreaData>(entry.second).name);
    std::sort(names.begin(), names.end());
    return names;
}

// The floor number is added to x and y: field (100, 200) on floor 7 starts at (107, 207), and a
// size of 3 x 2 ends it at (110, 209). For several floors the smallest number, the top floor,
// decides.
TEST(WorldMapAreaIndexTest, EveryFloorIsShearedOntoOnePlaneByItsTopFloor)
{
    const struct {
        TWorldMapCuboid area;
        std::tuple<int, int, int, int> box;
    } rows[] = {
        { TWorldMapCuboid(TWorldMapCoordinate(100, 200, 7), { 3, 2, 1 }), { 107, 207, 110, 209 } },
        { TWorldMapCuboid(TWorldMapCoordinate(100, 200, 6), { 3, 2, 1 }), { 106, 206, 109, 208 } },
        // More floors do not widen it.
        { TWorldMapCuboid(TWorldMapCoordinate(100, 200, 5), { 3, 2, 3 }), { 105, 205, 108, 207 } },
        // A marker on one field is a point.
        { TWorldMapCuboid(TWorldMapCoordinate(100, 200, 7)), { 107, 207, 107, 207 } },
    };
    for (const auto &row : rows)
        EXPECT_EQ(corners(getEntryBoundingBox(row.area)), row.box);
}

// One row of the suite. The name becomes part of the test's name, so it has to be unique and made
// of characters gtest accepts there.
struct QueryCase {
    const char *name;
    TWorldMapCuboid volume;
    // Counted downwards from the volume's own floor: 2 with a volume on floor 6 takes floors 6 and
    // 7.
    int floorCount;
    std::vector<QString> found;
};

class WorldMapAreaQueryTest : public ::testing::TestWithParam<QueryCase> {
protected:
    void SetUp() override
    {
        // A house block of 10 x 10 fields on floor 7, the same block one floor
        // up (its box lies one field further north-west) and an NPC on one field.
        for (const TWorldMapAreaEntry &entry :
            { npc("Block7", TWorldMapCuboid(TWorldMapCoordinate(100, 100, 7), 10, 10)),
                npc("Block6", TWorldMapCuboid(TWorldMapCoordinate(100, 100, 6), 10, 10)),
                npc("Npc", TWorldMapCuboid(TWorldMapCoordinate(120, 100, 7))) })
            insertArea(m_Index, entry);
    }

    // Filled afresh for each row, because gtest builds a new fixture per test.
    TWorldMapAreaIndex m_Index;
};

TEST_P(WorldMapAreaQueryTest, FindsWhatIntersectsOnTheFloorsAsked)
{
    const QueryCase &c = GetParam();
    // Copied because the parameter is const and has to be sorted the way namesOf() sorts.
    std::vector<QString> expected = c.found;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(namesOf(findAreasInVolume(m_Index, c.volume, c.floorCount)), expected);
}

// Borders count as hits. The query at (110, 105, 7) starts at x = 117, exactly Block7's edge,
// while one at 111 starts at 118 and misses. The query at (106, 106, 6) covers (112, 112) to (113,
// 113), which lies in both blocks' boxes, so only the floor count decides between them.
INSTANTIATE_TEST_SUITE_P(Borders, WorldMapAreaQueryTest,
    ::testing::Values(QueryCase { "InsideOnItsFloor", TWorldMapCuboid(TWorldMapCoordinate(105, 105, 7), 1, 1),
                          1, { "Block7" } },
        // Block7's box runs from (107, 107) to (117, 117) in the plane.
        QueryCase {
            "TouchingTheEastEdge", TWorldMapCuboid(TWorldMapCoordinate(110, 105, 7), 2, 2), 1, { "Block7" } },
        QueryCase {
            "OneFieldPastTheEastEdge", TWorldMapCuboid(TWorldMapCoordinate(111, 105, 7), 2, 2), 1, {} },
        QueryCase { "TouchingTheNorthWestCorner", TWorldMapCuboid(TWorldMapCoordinate(98, 98, 7), 2, 2), 1,
            { "Block7" } },
        QueryCase {
            "PointMarkerTouched", TWorldMapCuboid(TWorldMapCoordinate(118, 98, 7), 2, 2), 1, { "Npc" } },
        // The query on floor 6 covers what floor 7 shows one field south-east.
        QueryCase { "FloorAboveOnlyItsOwn", TWorldMapCuboid(TWorldMapCoordinate(106, 106, 6), 1, 1), 1,
            { "Block6" } },
        QueryCase { "TwoFloorsFromTheFloorAbove", TWorldMapCuboid(TWorldMapCoordinate(106, 106, 6), 1, 1), 2,
            { "Block6", "Block7" } },
        QueryCase { "FloorBelowNothing", TWorldMapCuboid(TWorldMapCoordinate(105, 105, 8), 1, 1), 1, {} }),
    [](const ::testing::TestParamInfo<QueryCase> &info) { return std::string(info.param.name); });

TEST(WorldMapAreaIndexTest, ListsEveryValueAndKeepsDuplicates)
{
    TWorldMapAreaIndex index;
    EXPECT_TRUE(collectAllAreas(index).empty());
    EXPECT_TRUE(findAreasInVolume(index, TWorldMapCuboid(TWorldMapCoordinate(0, 0, 7), 100, 100), 1).empty());
    const TWorldMapAreaEntry entry = npc("Twice", TWorldMapCuboid(TWorldMapCoordinate(1, 1, 7)));
    insertArea(index, entry);
    insertArea(index, entry);
    EXPECT_EQ(collectAllAreas(index).size(), 2U);
}

} // namespace
