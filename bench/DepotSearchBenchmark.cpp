// The depot search widget as the player browses it: switching the category
// over about 5,000 market entries, each switch looking for classed objects in
// the category and filtering and sorting the search list again. Each run is
// repeated; the median and the 99th percentile of single events show what one
// switch costs a frame.

#include "BenchmarkStatistics.h"
#include "ClientPictures.h"
#include "MarketTypesAppearances.h"
#include "QtBenchmarkMain.h"
#include "SidebarTestWindow.h"
#include "container/view/ContainerViewQmlTypeRegistration.h"
#include "container/view/depotsearch/TDepotSearchWidgetController.h"
#include "game/player/TPlayerData.h"
#include "support/TMockGameSession.h"

#include <QGuiApplication>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

using ::testing::NiceMock;
using ::testing::Return;

constexpr int DepotBenchCategories[] { 255, 1, 6, 20, 29, 24, 10, 4 };

void switchingTheDepotSearchCategoryOver5000Entries(benchmark::State &state)
{
    dravo::container::registerContainerViewQmlTypes();
    TSidebarTestWindow window;
    dravo::bench::loadClientPictures(window.engine());
    auto pSession = std::make_shared<NiceMock<dravo::test::TMockGameSession>>();
    ON_CALL(*pSession, getAppearancesManager())
        .WillByDefault(Return(std::make_shared<dravo::bench::TMarketTypesAppearances>(5000)));
    ON_CALL(*pSession, getPlayerData()).WillByDefault(Return(std::make_shared<dravo::game::TPlayerData>()));
    dravo::container::TDepotSearchWidgetController widget(
        window.rootItem(), window.engine(), nullptr, nullptr, nullptr);
    widget.initializeWidget(pSession);
    std::size_t next = 0;
    dravo::bench::TSingleEventTimes eventTimes(state);
    for (auto _ : eventTimes) {
        const int category = DepotBenchCategories[next++ % std::size(DepotBenchCategories)];
        widget.requestCategorySelect(category, false, false, false, false, false);
        benchmark::DoNotOptimize(widget.searchList().rowCount());
    }
    state.counters["entries"] = widget.searchList().typeModel().rowCount();
}
BENCHMARK(switchingTheDepotSearchCategoryOver5000Entries)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(dravo::bench::repeatedWithEventPercentiles<15>);

} // namespace

int main(int argc, char **argv)
{
    return dravo::bench::runBenchmarksInApplication<QGuiApplication>(argc, argv);
}
