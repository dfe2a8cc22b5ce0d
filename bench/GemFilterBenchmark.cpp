// The gem atelier's search as the player types it: each keystroke of a mod's
// name over 600 gems filters the whole list again, every gem's mod texts
// built for it. Each run is repeated; the median and the 99th percentile of
// single events show what one keystroke costs a frame.
#include "BenchmarkStatistics.h"
#include "QtBenchmarkMain.h"
#include "SkillWheelBenchmarkWheel.h"
#include "skillwheel/view/GemInventoryModels.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace skillwheel;

void typingIntoTheGemSearchOver600Gems(benchmark::State &state)
{
    TInventoryGemListModel model;
    TInventoryGemSortFilterProxyModel filter;
    filter.setGemListModel(&model);
    model.setElements(dravo::bench::atelierGems(600));
    model.setGemContext(TSkillWheelData {}, {}, {}, {});
    // What a player types, letter by letter, and takes back again.
    const QString word = gemSearchTexts(model.elements()[4], 0, {}).first().section(QLatin1Char(' '), -1);
    if (word.isEmpty())
        state.SkipWithError("no mod text to search for");
    int length = 0;
    dravo::bench::TSingleEventTimes eventTimes(state);
    for (auto _ : eventTimes) {
        length = length % word.size() + 1;
        filter.setFilterModName(word.left(length));
        benchmark::DoNotOptimize(filter.rowCount());
    }
}
BENCHMARK(typingIntoTheGemSearchOver600Gems)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(dravo::bench::repeatedWithEventPercentiles<15>);

} // namespace

int main(int argc, char **argv)
{
    return dravo::bench::runBenchmarksInApplication<QGuiApplication>(argc, argv);
}
