// One point step through the skill-wheel page as the player clicks it: the
// slot changes in the storage, whose signal rebuilds the 36 tiles and 4
// corners (each tile asking whether it may be filled), the five summaries
// and the panes of the selected tile, large perk and vessel. The replaced
// objects are deleted on the next turn of the event loop, as QML lets go of
// them; the allocations per step show that nothing piles up.
#include "AllocationCounter.h"
#include "BenchmarkStatistics.h"
#include "QtBenchmarkMain.h"
#include "skillwheel/rules/PointDistributionRules.h"
#include "skillwheel/view/SkillWheelViewRig.h"
#include "skillwheel/view/TSkillWheelPageController.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

using namespace skillwheel;

// One turn of the event loop, in which the objects QML let go of are deleted.
void turnTheEventLoop()
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
}

// A knight's wheel far into the game: the inner two rings full, every vessel
// full and a greater gem in each; slot 0 stays empty to be filled and emptied.
TSkillWheelData advancedWheel()
{
    TSkillWheelData wheel;
    const TGridConfiguration &grid = *wheel.slotGridConfiguration;
    const auto &ring = grid.getSlotsByRing();
    for (std::size_t step = 0; step < 24; ++step) {
        const int slot = ring[step];
        wheel.slotPoints[static_cast<std::size_t>(slot)] = grid.getSlotMaxPoints(slot);
    }
    for (const int slot : { 6, 4, 31, 29, 1 })
        wheel.slotPoints[static_cast<std::size_t>(slot)] = grid.getSlotMaxPoints(slot);
    wheel.socketedGems = { test::inventoryGem(1, 0, 31, 3, 6), test::inventoryGem(2, 1, 37, 9, 22),
        test::inventoryGem(3, 2, 30, 15, 1), test::inventoryGem(4, 3, 48, 28, 10) };
    return wheel;
}

void onePointStepThroughThePage(benchmark::State &state)
{
    test::TSkillWheelSessionRig rig;
    TSkillWheelPageController page(QString(), nullptr, nullptr);
    page.setGameSession(rig.pSession);
    const TSkillWheelData wheel = advancedWheel();
    if (!isSkillWheelDataValid(wheel))
        state.SkipWithError("the wheel is not valid");
    rig.setOwnWheel(wheel, 5000);
    page.onGridTileSelected(0);
    page.onLargePerkSelected(0);
    page.onVesselSelected(0);
    bool fill = true;
    turnTheEventLoop();
    const std::uint64_t allocationsBefore = dravo::bench::allocationCount();
    for (auto _ : state) {
        if (fill)
            page.fillSkill(0);
        else
            page.clearSkill(0);
        fill = !fill;
        turnTheEventLoop();
        benchmark::DoNotOptimize(page.skillParameters().size());
    }
    state.counters["allocations_per_step"] =
        benchmark::Counter(static_cast<double>(dravo::bench::allocationCount() - allocationsBefore),
            benchmark::Counter::kAvgIterations);
    if (page.skillParameters().size() != SlotCount || page.cornerParameters().size() != DomainCount)
        state.SkipWithError("the page lost its tiles");
    if (state.iterations() > 1 && rig.pStorage->getCurrentSkillWheel()->slotPoints[0] == 0 && !fill)
        state.SkipWithError("the step was refused");
}
BENCHMARK(onePointStepThroughThePage)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ComputeStatistics("p99", dravo::bench::percentile99)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    return dravo::bench::runBenchmarksInApplication<QGuiApplication>(argc, argv);
}
