/*
 * Checks the container that holds fields by coordinate, and the walk over a shifted volume,
 * against slow but plain models. The first test compares the walk with a brute-force list. The
 * other two keep an ordered map beside the container, make the same change in both and compare
 * them after the steps. A move has a fixed order: cover the new volume, take what lies outside,
 * then settle. In between, the container must still find the fields of the old volume.
 */
#include "worldmap/storage/TWorldMapField.h"
#include "worldmap/storage/TWorldMapFieldCells.h"

#include <gtest/gtest.h>
#include <map>
#include <random>
#include <vector>

namespace {

using dravo::worldmap::TWorldMapCoordinate;
using dravo::worldmap::TWorldMapCuboid;
using dravo::worldmap::TWorldMapExtent;
using dravo::worldmap::TWorldMapField;
using dravo::worldmap::TWorldMapFieldCells;

using TModel = std::map<TWorldMapCoordinate, std::shared_ptr<TWorldMapField>>;

// Every cell of the volume's bounding box that belongs to it, in coordinate
// order, the slow and plain way.
std::vector<TWorldMapCoordinate> cellsByBruteForce(
    const TWorldMapCuboid &volume, const TWorldMapCuboid &leftOut)
{
    std::vector<TWorldMapCoordinate> cells;
    // Each floor starts one column and one row before the last one, so the final floor starts
    // depth - 1 before the origin. Going back by depth is one more than needed and keeps the box
    // wide enough.
    const int depth = volume.extent().z;
    // With x outermost and z innermost the list comes out in the order in which coordinates
    // compare, so it needs no sorting.
    for (int x = volume.origin().x - depth; x < volume.end().x; ++x) {
        for (int y = volume.origin().y - depth; y < volume.end().y; ++y) {
            for (int z = volume.origin().z; z < volume.end().z; ++z) {
                const TWorldMapCoordinate cell(x, y, z);
                if (dravo::worldmap::isInProjectedVolume(volume, cell) &&
                    !dravo::worldmap::isInProjectedVolume(leftOut, cell))
                    cells.push_back(cell);
            }
        }
    }
    return cells;
}

TEST(WorldMapFieldCellsTest, AVolumeIsWalkedCellByCellInCoordinateOrderLeavingOutTheOtherOne)
{
    const TWorldMapCuboid streamed({ 99, 101, 0 }, TWorldMapExtent(18, 14, 8));
    // Some rows by hand: with the second volume a column east, one column of 14 rows is left on
    // each of 8 floors, 112 cells. A floor down, its origin (98, 100, 1) is where the first
    // volume's floor 1 starts, so just floor 0 is left, 18 * 14 = 252 cells. Underground, the two
    // lie two columns and two rows apart on floors 9 to 12, which leaves 60 cells on each, and
    // floor 8 is left whole.
    const struct Row {
        const char *name;
        TWorldMapCuboid volume;
        TWorldMapCuboid leftOut;
    } rows[] = {
        { "whole", streamed, TWorldMapCuboid() },
        { "a column east", streamed, TWorldMapCuboid({ 100, 101, 0 }, TWorldMapExtent(18, 14, 8)) },
        { "a row north", streamed, TWorldMapCuboid({ 99, 100, 0 }, TWorldMapExtent(18, 14, 8)) },
        { "a floor down", streamed, TWorldMapCuboid({ 98, 100, 1 }, TWorldMapExtent(18, 14, 8)) },
        { "underground", TWorldMapCuboid({ 50, 60, 8 }, TWorldMapExtent(18, 14, 5)),
            TWorldMapCuboid({ 51, 61, 9 }, TWorldMapExtent(18, 14, 5)) },
        { "far away", streamed, TWorldMapCuboid({ 2000, 2000, 0 }, TWorldMapExtent(18, 14, 8)) },
        { "all of it", streamed, TWorldMapCuboid({ 90, 90, 0 }, TWorldMapExtent(40, 40, 16)) },
        { "about zero", TWorldMapCuboid({ -3, -2, 4 }, TWorldMapExtent(5, 4, 3)), TWorldMapCuboid() },
        { "no width", TWorldMapCuboid({ 99, 101, 0 }, TWorldMapExtent(0, 14, 8)), TWorldMapCuboid() },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<TWorldMapCoordinate> walked;
        dravo::worldmap::forEachCellOfProjectedVolume(
            row.volume, row.leftOut, [&walked](const TWorldMapCoordinate &cell) { walked.push_back(cell); });
        // The vectors are compared in order, so a cell out of place or visited twice fails as
        // well.
        EXPECT_EQ(walked, cellsByBruteForce(row.volume, row.leftOut));
    }
}

// The cells against an ordered map that does the same, through scrolls, floor
// changes, jumps and volumes too large for a ring, with fields placed outside
// the volume while it moves as a storage's listeners may.
TEST(WorldMapFieldCellsTest, HoldsAndWalksWhatAnOrderedMapHoldsThroughEveryKindOfMove)
{
    // A fixed seed, so that a failure comes back on the next run.
    std::mt19937 random(61);
    TWorldMapFieldCells cells;
    TModel model;
    TWorldMapCuboid volume({ 99, 101, 0 }, TWorldMapExtent(18, 14, 8));
    cells.cover(volume);

    // Compares the cells with the model: each field by its coordinate, then the walk over the
    // asked volume, then the walk over everything. A failed ASSERT leaves just this function; the
    // test goes on.
    const auto check = [&](const TWorldMapCuboid &asked) {
        ASSERT_EQ(cells.size(), model.size());
        for (const auto &[coordinate, pField] : model) {
            const std::shared_ptr<TWorldMapField> *pFound = cells.find(coordinate);
            ASSERT_NE(pFound, nullptr) << coordinate.x << "," << coordinate.y << "," << coordinate.z;
            ASSERT_EQ(*pFound, pField);
        }
        TModel walked;
        std::vector<TWorldMapCoordinate> order;
        cells.forEachInVolume(asked, [&](const TWorldMapCoordinate &coordinate, const auto &pField) {
            order.push_back(coordinate);
            walked.emplace(coordinate, pField);
        });
        TModel expected;
        for (const auto &[coordinate, pField] : model) {
            if (dravo::worldmap::isInProjectedVolume(asked, coordinate))
                expected.emplace(coordinate, pField);
        }
        ASSERT_EQ(walked, expected);
        // A sorted order alone would let a cell visited twice pass, and the map drops the second
        // visit. The count after this shows it.
        ASSERT_TRUE(std::is_sorted(order.begin(), order.end()));
        ASSERT_EQ(order.size(), expected.size());
        // Every field held once, wherever it is kept.
        TModel all;
        // Counted apart from the map, which ignores a coordinate it already has.
        std::size_t visits = 0;
        cells.forEach([&](const TWorldMapCoordinate &coordinate, const auto &pField) {
            ++visits;
            all.emplace(coordinate, pField);
        });
        ASSERT_EQ(all, model);
        ASSERT_EQ(visits, model.size());
    };
    // Picks the floor first, then moves column and row back by it: on floor 2 of a volume at (99,
    // 101, 0) the columns start at 97 and the rows at 99.
    const auto randomCellOf = [&random](const TWorldMapCuboid &v) {
        const int floor = std::uniform_int_distribution<int>(0, v.extent().z - 1)(random);
        return TWorldMapCoordinate(
            v.origin().x - floor + std::uniform_int_distribution<int>(0, v.extent().x - 1)(random),
            v.origin().y - floor + std::uniform_int_distribution<int>(0, v.extent().y - 1)(random),
            v.origin().z + floor);
    };
    // A cell drawn while it holds a field is emptied, so the count is of draws and not of fields.
    // The streamed volume has 18 * 14 * 8 = 2016 cells; 3000 draws must meet some of them twice
    // and so mix inserting with taking.
    const auto fill = [&](const TWorldMapCuboid &v, int count) {
        for (int i = 0; i < count; ++i) {
            const TWorldMapCoordinate cell = randomCellOf(v);
            if (model.count(cell) != 0) {
                EXPECT_EQ(cells.take(cell), model[cell]);
                model.erase(cell);
                continue;
            }
            auto pField = std::make_shared<TWorldMapField>(cell);
            cells.insert(cell, pField);
            model.emplace(cell, pField);
        }
    };
    // What a storage does when its volume moves: cover the new one, let a
    // listener place fields in it, forget what lies outside, settle.
    const auto moveTo = [&](const TWorldMapCuboid &next) {
        // From here until the leaving fields are taken, the cells may hold fields of both volumes.
        cells.cover(next);
        fill(next, 40);
        check(next);
        std::vector<TWorldMapCoordinate> leaving;
        // The first volume reaches far beyond the coordinates used here, and the second leaves out
        // what stays. The fields are gathered first and taken afterwards, so the cells do not
        // change during the walk.
        cells.forEachInVolume(TWorldMapCuboid({ -100000, -100000, 0 }, TWorldMapExtent(300000, 300000, 16)),
            next, [&leaving](const TWorldMapCoordinate &coordinate, const auto &) {
                leaving.push_back(coordinate);
            });
        for (const TWorldMapCoordinate &coordinate : leaving) {
            EXPECT_EQ(cells.take(coordinate), model[coordinate]);
            model.erase(coordinate);
        }
        // A field taken once is gone: the second take hands back null. With nothing leaving, the
        // cell at (0, 0, 0) is asked instead and must be empty too.
        EXPECT_EQ(cells.take(leaving.empty() ? TWorldMapCoordinate(0, 0, 0) : leaving.front()), nullptr);
        cells.settle();
        // Updated last, as moved() places the next volume relative to this one.
        volume = next;
        check(volume);
    };

    fill(volume, 3000);
    check(volume);
    // Relative to where the volume stands at the time of the call, not to where the test began.
    const auto moved = [&volume](int dx, int dy, int dz, TWorldMapExtent extent) {
        return TWorldMapCuboid(
            { volume.origin().x + dx, volume.origin().y + dy, volume.origin().z + dz }, extent);
    };
    const TWorldMapExtent streamed(18, 14, 8);
    for (int step = 0; step < 30; ++step) {
        SCOPED_TRACE(step);
        // Over the 30 steps that is 10 to the west, 20 to the east and 6 to the south, so the
        // volume ends at (109, 107, 0).
        moveTo(moved(step % 3 == 0 ? -1 : 1, step % 5 == 0 ? 1 : 0, 0, streamed));
        fill(volume, 60);
        // This volume stays in place while the cells move, so the walk is also asked for something
        // other than the covered volume.
        check(TWorldMapCuboid({ 100, 100, 2 }, TWorldMapExtent(10, 10, 3)));
    }
    // Floors 8 to 12, none of which the last volume had.
    moveTo(TWorldMapCuboid({ 98, 100, 8 }, TWorldMapExtent(18, 14, 5)));
    fill(volume, 500);
    moveTo(moved(1, 1, -1, TWorldMapExtent(18, 14, 8)));
    // Far enough that no cell is shared, and with negative rows: the origin becomes (599, -199,
    // 7).
    moveTo(moved(500, -300, 0, streamed));
    fill(volume, 500);
    // Smaller than a floor of the last one: one slot, then a few.
    moveTo(moved(3, 3, 2, TWorldMapExtent(1, 1, 1)));
    // 2 * 1 * 3 = 6 cells for 40 draws, so the same cells are filled and emptied over and over.
    moveTo(moved(0, 0, 0, TWorldMapExtent(2, 1, 3)));
    fill(volume, 20);
    moveTo(moved(-4, -4, -1, streamed));
    fill(volume, 500);
    // Wider than a ring can hold: fields share slots.
    moveTo(TWorldMapCuboid({ 0, 0, 0 }, TWorldMapExtent(70000, 70000, 16)));
    // 70000 * 70000 * 16 is 78.4 billion cells, so a draw hardly ever meets a held one and nearly
    // every draw adds a field.
    fill(volume, 3000);
    check(volume);
    // 4 of the 16 floors and about 8 in 100 cells of each, so some 60 of the fields should be
    // walked.
    check(TWorldMapCuboid({ 30000, 30000, 4 }, TWorldMapExtent(20000, 20000, 4)));
    moveTo(TWorldMapCuboid({ 35000, 35000, 7 }, TWorldMapExtent(18, 14, 8)));
    fill(volume, 1000);
    check(volume);
}

// Cells of a small ring whose fields share slots: emptied in every order,
// filled again, reshaped so that held fields meet in a slot, and dropped with
// fields both in the ring and waiting beside it.
TEST(WorldMapFieldCellsTest, KeepsEachFieldOnceWhenEmptiedRefilledAndReshapedAndReleasesAllWhenDropped)
{
    const TWorldMapCuboid small({ 10, 10, 7 }, TWorldMapExtent(2, 2, 1));
    const TWorldMapCuboid smaller({ 10, 10, 7 }, TWorldMapExtent(1, 1, 1));
    // Four cells of the small volume and three beyond it that share their
    // slots, so that some always wait.
    const std::vector<TWorldMapCoordinate> cellsHeld { { 10, 10, 7 }, { 11, 10, 7 }, { 10, 11, 7 },
        { 11, 11, 7 }, { 12, 10, 7 }, { 12, 12, 7 }, { 13, 11, 7 } };
    // Indices 0 to 3 are cells of the small volume and 4 to 6 those beyond it, so the rows differ
    // in which kind leaves first.
    const struct Row {
        const char *name;
        std::vector<int> takeOrder;
    } rows[] = {
        { "first to last", { 0, 1, 2, 3, 4, 5, 6 } },
        { "last to first", { 6, 5, 4, 3, 2, 1, 0 } },
        { "waiting first", { 4, 5, 6, 0, 1, 2, 3 } },
        { "in between", { 1, 5, 3, 0, 6, 2, 4 } },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::weak_ptr<TWorldMapField>> released;
        {
            auto pCells = std::make_unique<TWorldMapFieldCells>();
            TModel model;
            const auto expectHolds = [&pCells, &model] {
                ASSERT_EQ(pCells->size(), model.size());
                TModel walked;
                pCells->forEach([&walked](const TWorldMapCoordinate &coordinate, const auto &pField) {
                    // A second visit to a coordinate makes emplace return false and fails here.
                    EXPECT_TRUE(walked.emplace(coordinate, pField).second);
                });
                EXPECT_EQ(walked, model);
                for (const auto &[coordinate, pField] : model) {
                    const std::shared_ptr<TWorldMapField> *pFound = pCells->find(coordinate);
                    ASSERT_NE(pFound, nullptr);
                    EXPECT_EQ(*pFound, pField);
                }
            };
            // Expects empty cells and an empty model, as emplace would keep an old field in the
            // model.
            const auto fill = [&] {
                for (const TWorldMapCoordinate &cell : cellsHeld) {
                    auto pField = std::make_shared<TWorldMapField>(cell);
                    pCells->insert(cell, pField);
                    model.emplace(cell, pField);
                }
                expectHolds();
            };
            pCells->cover(small);
            fill();
            for (const int index : row.takeOrder) {
                const TWorldMapCoordinate &cell = cellsHeld[std::size_t(index)];
                EXPECT_EQ(pCells->take(cell), model[cell]);
                model.erase(cell);
                // Settled and compared after each take, so a field lost or doubled shows at the
                // step that did it.
                pCells->settle();
                expectHolds();
            }
            EXPECT_EQ(pCells->find(cellsHeld.front()), nullptr);
            fill();
            // One slot for all, then four again: the fields meet and part.
            pCells->cover(smaller);
            expectHolds();
            pCells->cover(small);
            expectHolds();
            // Remembered weakly and then dropped from the model, so that the cells hold the last
            // references when they are destroyed at the end of this block.
            for (const auto &[coordinate, pField] : model)
                released.push_back(pField);
            model.clear();
        }
        // A field still alive here would mean that a reference was left behind, in the ring or
        // beside it.
        for (const std::weak_ptr<TWorldMapField> &pField : released)
            EXPECT_TRUE(pField.expired());
    }
}

} // namespace
