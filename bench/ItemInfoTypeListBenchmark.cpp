// The item information tab's type list as the player types a name: every
// keystroke filters and sorts about 5,000 market types again. A second run
// switches between categories, each switch also looking for classified types
// in the category. The median and the 99th percentile of the repetitions
// show what one keystroke or one switch costs a frame.

#include "BenchmarkStatistics.h"
#include "QtBenchmarkMain.h"
#include "appearances/manager/TAppearancesManager.h"
#include "appearances/types/TAppearanceMarketProperties.h"
#include "appearances/types/TAppearanceType.h"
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

// About 5,000 market types over the market's categories; every tenth weapon is classified.
class TItemInfoBenchAppearances : public dravo::appearances::TAppearancesManager {
public:
    explicit TItemInfoBenchAppearances(int count)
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
    dravo::cyclopedia::TItemInfoDialogController tab { std::make_shared<TItemInfoBenchAppearances>(5000),
        nullptr, std::make_shared<::shared::TClockService>(0) };
};

void typingANameOver5000Types(benchmark::State &state)
{
    TItemInfoBenchTab bench;
    const QStringList keystrokes { "i", "ir", "iro", "iron", "iron 1", "iron 12", "g", "go", "gol", "gold" };
    int next = 0;
    for (auto _ : state) {
        bench.tab.requestNameSelect(keystrokes[next++ % keystrokes.size()], false, false, false, false);
        benchmark::DoNotOptimize(bench.tab.typeList().rowCount());
    }
    state.counters["types"] = bench.tab.typeList().typeModel().rowCount();
}
BENCHMARK(typingANameOver5000Types)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ComputeStatistics("p99", dravo::bench::percentile99)
    ->ReportAggregatesOnly(true);

void switchingTheCategoryOver5000Types(benchmark::State &state)
{
    TItemInfoBenchTab bench;
    constexpr int categories[] { 1, 6, 20, 29, 24, 10, 4 };
    std::size_t next = 0;
    for (auto _ : state) {
        bench.tab.requestCategorySelect(
            categories[next++ % std::size(categories)], false, false, false, false);
        benchmark::DoNotOptimize(bench.tab.typeList().rowCount());
    }
}
BENCHMARK(switchingTheCategoryOver5000Types)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ComputeStatistics("p99", dravo::bench::percentile99)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    return dravo::bench::runBenchmarksInApplication<QGuiApplication>(argc, argv);
}
