// One point step through the skill-wheel page as the player clicks it: the
// slot changes in the storage, whose signal recomputes the 36 tiles and 4
// corners (each tile asking whether it may be filled) and reports the rows
// that changed, then the five summaries and the panes of the selected tile,
// large perk and vessel. A turn of the event loop follows each step, as in
// the client; the allocations per step show that nothing piles up.
#include "AllocationCounter.h"
#include "BenchmarkStatistics.h"
#include "QtBenchmarkMain.h"
#include "SkillWheelBenchmarkWheel.h"
#include "skillwheel/rules/PointDistributionRules.h"
#include "skillwheel/view/SkillWheelViewRig.h"
#include "skillwheel/view/TSkillWheelBoard.h"
#include "skillwheel/view/TSkillWheelPageController.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

using namespace skillwheel;

// One turn of the event loop, in which whatever a step left for later runs.
void turnTheEventLoop()
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
}

void onePointStepThroughThePage(benchmark::State &state)
{
    test::TSkillWheelSessionRig rig;
    TSkillWheelPageController page(QString(), nullptr, nullptr);
    page.connectToGameSession(rig.pSession);
    const TSkillWheelData wheel = dravo::bench::advancedWheel();
    if (!isSkillWheelDataValid(wheel))
        state.SkipWithError("the wheel is not valid");
    rig.setOwnWheel(wheel, 5000);
    page.board()->onGridTileSelected(0);
    page.board()->onLargePerkSelected(0);
    page.board()->onVesselSelected(0);
    bool fill = true;
    turnTheEventLoop();
    const std::uint64_t allocationsBefore = dravo::bench::allocationCount();
    dravo::bench::TSingleEventTimes eventTimes(state);
    for (auto _ : eventTimes) {
        if (fill)
            page.fillSkill(0);
        else
            page.clearSkill(0);
        fill = !fill;
        turnTheEventLoop();
        benchmark::DoNotOptimize(page.board()->skillParameters()->rowCount());
    }
    state.counters["allocations_per_step"] = dravo::bench::allocationsPerIteration(allocationsBefore);
    if (page.board()->skillParameters()->rowCount() != SlotCount ||
        page.board()->cornerParameters()->rowCount() != DomainCount)
        state.SkipWithError("the page lost its tiles");
    if (state.iterations() > 1 && rig.pStorage->getCurrentSkillWheel()->slotPoints[0] == 0 && !fill)
        state.SkipWithError("the step was refused");
}
BENCHMARK(onePointStepThroughThePage)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(dravo::bench::repeatedWithEventPercentiles<15>);

} // namespace

int main(int argc, char **argv)
{
    return dravo::bench::runBenchmarksInApplication<QGuiApplication>(argc, argv);
}
