// The item information tab's type list as the player types a name: every
// keystroke filters and sorts about 5,000 market types again. A second run
// switches between categories, each switch also looking for classified types
// in the category. The median and the 99th percentile of single events show
// what one keystroke or one switch costs a frame.

#include "BenchmarkStatistics.h"
#include "MarketTypesAppearances.h"
#include "QtBenchmarkMain.h"
#include "cyclopedia/view/iteminfo/TItemInfoDialogController.h"
#include "game/player/TPlayerData.h"
#include "shared/clock/TClockService.h"
#include "support/TMockGameSession.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>
#include <iterator>
#include <memory>
#include <vector>

namespace {

using ::testing::NiceMock;
using ::testing::Return;

struct TItemInfoBenchTab {
    TItemInfoBenchTab()
    {
        ON_CALL(*pSession, getPlayerData())
            .WillByDefault(Return(std::make_shared<dravo::game::TPlayerData>()));
        tab.connectToGameSession(pSession);
        tab.showDialogTab();
    }

    std::shared_ptr<NiceMock<dravo::test::TMockGameSession>> pSession =
        std::make_shared<NiceMock<dravo::test::TMockGameSession>>();
    dravo::cyclopedia::TItemInfoDialogController tab {
        std::make_shared<dravo::bench::TMarketTypesAppearances>(5000), nullptr,
        std::make_shared<::shared::TClockService>(0)
    };
};

void typingANameOver5000Types(benchmark::State &state)
{
    TItemInfoBenchTab bench;
    const QStringList keystrokes { "i", "ir", "iro", "iron", "iron 1", "iron 12", "g", "go", "gol", "gold" };
    int next = 0;
    dravo::bench::TSingleEventTimes eventTimes(state);
    for (auto _ : eventTimes) {
        bench.tab.requestNameSelect(keystrokes[next++ % keystrokes.size()], false, false, false, false);
        benchmark::DoNotOptimize(bench.tab.typeList().rowCount());
    }
    state.counters["types"] = bench.tab.typeList().typeModel().rowCount();
}
BENCHMARK(typingANameOver5000Types)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(dravo::bench::repeatedWithEventPercentiles<15>);

void switchingTheCategoryOver5000Types(benchmark::State &state)
{
    TItemInfoBenchTab bench;
    constexpr int categories[] { 1, 6, 20, 29, 24, 10, 4 };
    std::size_t next = 0;
    dravo::bench::TSingleEventTimes eventTimes(state);
    for (auto _ : eventTimes) {
        bench.tab.requestCategorySelect(
            categories[next++ % std::size(categories)], false, false, false, false);
        benchmark::DoNotOptimize(bench.tab.typeList().rowCount());
    }
}
BENCHMARK(switchingTheCategoryOver5000Types)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(dravo::bench::repeatedWithEventPercentiles<15>);

} // namespace

int main(int argc, char **argv)
{
    return dravo::bench::runBenchmarksInApplication<QGuiApplication>(argc, argv);
}
