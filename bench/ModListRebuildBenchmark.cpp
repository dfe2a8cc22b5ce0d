// The fragment workshop as a skill-wheel message reaches it: the handler has
// the storage rebuild its mod list, the new grades make the page rebuild it
// again, hand the rows to its list model with their context and re-filter the
// page shown. The character has 600 gems; the grades alternate between two
// sets so that every message changes them. the median and the 99th percentile
// of single events show what one message costs a frame.
#include "BenchmarkStatistics.h"
#include "QtBenchmarkMain.h"
#include "SkillWheelBenchmarkWheel.h"
#include "shared/paginationproxymodel/TPaginationProxyModel.h"
#include "skillwheel/view/SkillWheelViewRig.h"
#include "skillwheel/view/TFragmentWorkshopPageController.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace skillwheel;

// Every mod at a grade of its own; the second set raises each by one.
TModGrades gradesFrom(int offset)
{
    TModGrades grades;
    for (int mod = 0; mod < 49; ++mod)
        grades.basicModGrades[mod] = (mod + offset) % 4;
    for (int mod = 0; mod < 76; ++mod)
        grades.supremeModGrades[mod] = (mod + offset) % 4;
    return grades;
}

void oneSkillWheelMessageThroughTheModList(benchmark::State &state)
{
    test::TSkillWheelSessionRig rig;
    TFragmentWorkshopPageController page;
    page.connectToGameSession(rig.pSession);
    TSkillWheelData wheel = dravo::bench::advancedWheel();
    const auto gems = dravo::bench::atelierGems(600);
    wheel.socketedGems[0] = gems[4];
    rig.setOwnWheel(wheel, 5000);
    rig.pStorage->setGemInventory(std::vector<gems::TInventoryGem>(gems));
    page.showDialogTab();
    int offset = 0;
    dravo::bench::TSingleEventTimes eventTimes(state);
    for (auto _ : eventTimes) {
        offset = 1 - offset;
        rig.pStorage->setModGrades(gradesFrom(offset));
        rig.pStorage->rebuildModList();
        benchmark::DoNotOptimize(page.modPaginationModel()->rowCount());
    }
    if (page.modCount() == 0)
        state.SkipWithError("the mod list is empty");
}
BENCHMARK(oneSkillWheelMessageThroughTheModList)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(dravo::bench::repeatedWithEventPercentiles<15>);

} // namespace

int main(int argc, char **argv)
{
    return dravo::bench::runBenchmarksInApplication<QGuiApplication>(argc, argv);
}
