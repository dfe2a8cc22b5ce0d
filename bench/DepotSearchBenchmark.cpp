// The depot search widget as the player browses it: switching the category
// over about 5,000 market entries, each switch looking for classed objects
// in the category and filtering and sorting the search list again. Each run
// is repeated; the median and the 99th percentile of the repetitions show
// what one switch costs a frame.

#include "QtBenchmarkMain.h"
#include "SidebarTestWindow.h"
#include "appearances/manager/TAppearancesManager.h"
#include "appearances/types/TAppearanceMarketProperties.h"
#include "appearances/types/TAppearanceType.h"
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

// About 5,000 market types over the market's categories; every tenth weapon
// carries a class, so the weapon categories list it once per tier.
class TDepotBenchAppearances : public dravo::appearances::TAppearancesManager {
public:
    explicit TDepotBenchAppearances(int count)
        : TAppearancesManager(nullptr)
    {
        for (int index = 0; index < count; ++index) {
            dravo::appearances::TAppearanceType type;
            type.m_ID = static_cast<std::uint16_t>(10000 + index);
            type.m_Name = QStringLiteral("%1 %2 object").arg(index % 2 ? "iron" : "gold").arg(index);
            type.m_pMarketProperties = std::make_shared<dravo::appearances::TAppearanceMarketProperties>();
            const int category = 1 + index % 25;
            type.m_pMarketProperties->m_Category = static_cast<dravo::common::EObjectCategory>(category);
            if (category >= 16 && category <= 21 && index % 10 == 0)
                type.m_UpgradeClassification = static_cast<std::uint8_t>(1 + index % 4);
            m_Types.push_back(type);
            insertAppearanceType(dravo::appearances::APPEARANCE_CATEGORY_OBJECT, type.m_ID, type);
        }
    }

    std::vector<dravo::appearances::TAppearanceType> getMarketAppearanceTypes() const override
    {
        return m_Types;
    }

private:
    std::vector<dravo::appearances::TAppearanceType> m_Types;
};

double depotPercentile99(const std::vector<double> &values)
{
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    return sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
}

void switchingTheDepotSearchCategoryOver5000Entries(benchmark::State &state)
{
    dravo::container::registerContainerViewQmlTypes();
    TSidebarTestWindow window;
    auto pSession = std::make_shared<NiceMock<dravo::test::TMockGameSession>>();
    ON_CALL(*pSession, getAppearancesManager())
        .WillByDefault(Return(std::make_shared<TDepotBenchAppearances>(5000)));
    ON_CALL(*pSession, getPlayerData()).WillByDefault(Return(std::make_shared<dravo::game::TPlayerData>()));
    dravo::container::TDepotSearchWidgetController widget(
        window.rootItem(), window.engine(), nullptr, nullptr, nullptr);
    widget.initializeWidget(pSession);
    std::size_t next = 0;
    for (auto _ : state) {
        const int category = DepotBenchCategories[next++ % std::size(DepotBenchCategories)];
        widget.requestCategorySelect(category, false, false, false, false, false);
        benchmark::DoNotOptimize(widget.searchList().rowCount());
    }
    state.counters["entries"] = widget.searchList().typeModel().rowCount();
}
BENCHMARK(switchingTheDepotSearchCategoryOver5000Entries)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ComputeStatistics("p99", depotPercentile99)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    return dravo::bench::runBenchmarksInApplication<QGuiApplication>(argc, argv);
}
