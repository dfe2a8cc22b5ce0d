/*
 * Times the path planner on three cost maps built around one fixed start: open ground, a walled
 * maze and a start that is shut in. Each benchmark hands its map, a target and the result it
 * expects to runSearches, which checks one untimed search and then repeats the same search in the
 * timed loop. Heap allocations per search are reported beside the time.
 */
#include "AllocationCounter.h"
#include "BenchmarkStatistics.h"
#include "inputhandling/movement/TPathPlanner.h"
#include "minimap/tiles/TWaypointCostMap.h"

#include <benchmark/benchmark.h>

namespace {

using dravo::input::TPathPlanner;
using dravo::worldmap::TWorldMapCoordinate;

const TWorldMapCoordinate Start(1000, 1000, 7);

// Offsets count from Start and stay on its floor: at(60, -40) is (1060, 960, 7).
TWorldMapCoordinate at(std::int32_t x, std::int32_t y)
{
    return { Start.x + x, Start.y + y, Start.z };
}

dravo::minimap::TWaypointCostMap openGround()
{
    dravo::minimap::TWaypointCostMap costs;
    for (std::int32_t y = -TPathPlanner::SearchRange; y <= TPathPlanner::SearchRange; ++y) {
        // The remainder takes the sign of its dividend, so costs run from 51 to 149 and fit the
        // byte: x = -1, y = 0 gives 93.
        for (std::int32_t x = -TPathPlanner::SearchRange; x <= TPathPlanner::SearchRange; ++x)
            costs.setCost(at(x, y), static_cast<std::uint8_t>(100 + (x * 7 + y * 13) % 50));
    }
    return costs;
}

// Walls every fourth column, open at alternating ends: a long serpentine.
dravo::minimap::TWaypointCostMap maze()
{
    dravo::minimap::TWaypointCostMap costs = openGround();
    for (std::int32_t x = -TPathPlanner::SearchRange + 1; x < TPathPlanner::SearchRange; x += 4) {
        // x + SearchRange is 1, 5, 9 and so on, which the division turns into wall numbers 0, 1,
        // 2; even walls open at the lowest y, odd ones at the highest.
        const bool openAtTop = ((x + TPathPlanner::SearchRange) / 4) % 2 == 0;
        for (std::int32_t y = -TPathPlanner::SearchRange + 1; y < TPathPlanner::SearchRange; ++y) {
            if ((openAtTop && y == -TPathPlanner::SearchRange + 1) ||
                (!openAtTop && y == TPathPlanner::SearchRange - 1))
                continue;
            costs.setCost(at(x, y), dravo::minimap::TWaypointCostMap::BlockedCost);
        }
    }
    return costs;
}

// The start stands in a closed ring: the search, which runs from the target,
// fills the whole square before it gives up.
dravo::minimap::TWaypointCostMap noWay()
{
    dravo::minimap::TWaypointCostMap costs = openGround();
    for (std::int32_t dy = -1; dy <= 1; ++dy) {
        for (std::int32_t dx = -1; dx <= 1; ++dx) {
            // The start's own field keeps its open-ground cost; only its eight neighbours are
            // blocked.
            if (dx != 0 || dy != 0)
                costs.setCost(at(dx, dy), dravo::minimap::TWaypointCostMap::BlockedCost);
        }
    }
    return costs;
}

void runSearches(benchmark::State &state, const dravo::minimap::TWaypointCostMap &costs,
    const TWorldMapCoordinate &target, TPathPlanner::EResult expected)
{
    TPathPlanner planner;
    const std::set<TWorldMapCoordinate> obstacles;
    std::vector<dravo::creatures::ECreatureMoveDirection> path;
    // The first search sets up what the later ones reuse.
    if (planner.plan(Start, target, costs, obstacles, true, path) != expected)
        state.SkipWithError("unexpected result of the first search");
    // Read after the first search, so that its allocations stay out of the count.
    const std::uint64_t allocationsBefore = dravo::bench::allocationCount();
    for (auto _ : state) {
        const TPathPlanner::EResult result = planner.plan(Start, target, costs, obstacles, true, path);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(path.data());
    }
    state.counters["allocations_per_search"] = dravo::bench::allocationsPerIteration(allocationsBefore);
}

void BM_PlanPathInTheOpenAtTheLongestRange(benchmark::State &state)
{
    // The temporary map lives until runSearches returns, so it is built once, outside the timed
    // loop.
    runSearches(state, openGround(), at(TPathPlanner::SearchRange, TPathPlanner::SearchRange),
        TPathPlanner::EndsBeforeTarget);
}
BENCHMARK(BM_PlanPathInTheOpenAtTheLongestRange)->Unit(benchmark::kMillisecond);

void BM_PlanPathInAMaze(benchmark::State &state)
{
    runSearches(state, maze(), at(TPathPlanner::SearchRange - 1, 0), TPathPlanner::EndsBeforeTarget);
}
BENCHMARK(BM_PlanPathInAMaze)->Unit(benchmark::kMillisecond);

void BM_PlanPathWithNoPath(benchmark::State &state)
{
    runSearches(state, noWay(), at(60, -40), TPathPlanner::NoPath);
}
BENCHMARK(BM_PlanPathWithNoPath)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
