// The stash dialog as the player filters it: each keystroke of a name typed
// over a stash of 2,000 kinds, and switching the category filter over a stash
// of 5,000 kinds, each rebuilding the shown slots. Each run is repeated; the
// median and the 99th percentile of single events show what one step costs a
// frame.

#include "BenchmarkStatistics.h"
#include "QtBenchmarkMain.h"
#include "appearances/manager/TAppearancesManager.h"
#include "appearances/spriteresolver/TAppearanceTypeSpritesheetMapping.h"
#include "appearances/types/TAppearanceMarketProperties.h"
#include "appearances/types/TAppearanceType.h"
#include "container/storage/TStashStorage.h"
#include "container/view/dialogs/TStashDialogController.h"
#include "game/trader/TTraderStorage.h"
#include "support/TMockGameSession.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

using ::testing::NiceMock;
using ::testing::Return;

// A stash of `kinds` kinds spread over eight categories, with names that
// share their first letters as real ones do.
struct TStashFixture {
    explicit TStashFixture(int kinds)
    {
        dravo::container::TObjectCountStorage::TObjectCounts counts;
        for (int kind = 0; kind < kinds; ++kind) {
            dravo::appearances::TAppearanceType type;
            type.m_ID = static_cast<std::uint16_t>(10000 + kind);
            type.m_Name = QStringLiteral("%1 %2 product").arg(kind % 2 ? "wolf" : "bear").arg(kind);
            type.m_IsCumulative = true;
            type.m_pMarketProperties = std::make_shared<dravo::appearances::TAppearanceMarketProperties>();
            type.m_pMarketProperties->m_Category = static_cast<dravo::common::EObjectCategory>(1 + kind % 8);
            pAppearances->insertAppearanceType(
                dravo::appearances::APPEARANCE_CATEGORY_OBJECT, type.m_ID, type);
            counts[{ type.m_ID, 0 }] = static_cast<std::uint32_t>(kind + 1);
        }
        ON_CALL(*pSession, getStashStorage()).WillByDefault(Return(pStash));
        dialog.connectToGameSession(pSession);
        pStash->setObjectCounts(counts);
    }

    QQmlEngine engine;
    QQuickItem parent;
    std::shared_ptr<dravo::appearances::TAppearancesManager> pAppearances =
        std::make_shared<dravo::appearances::TAppearancesManager>(
            std::make_shared<dravo::sprites::TAppearanceTypeSpritesheetMapping>());
    std::shared_ptr<dravo::container::TStashStorage> pStash =
        std::make_shared<dravo::container::TStashStorage>();
    std::shared_ptr<NiceMock<dravo::test::TMockGameSession>> pSession =
        std::make_shared<NiceMock<dravo::test::TMockGameSession>>();
    dravo::container::TStashDialogController dialog { &engine, &parent, nullptr, pAppearances,
        std::make_shared<dravo::game::TTraderStorage>(), nullptr };
};

void typingOverA2000KindStash(benchmark::State &state)
{
    TStashFixture stash(2000);
    const QString typed = QStringLiteral("wolf 1 product");
    int letters = 0;
    dravo::bench::TSingleEventTimes eventTimes(state);
    for (auto _ : eventTimes) {
        // One keystroke more, and after the whole word the field is emptied.
        letters = letters % typed.size() + 1;
        stash.dialog.setNameFilter(typed.left(letters == typed.size() ? 0 : letters));
        benchmark::DoNotOptimize(stash.dialog.stashContent().size());
    }
}
BENCHMARK(typingOverA2000KindStash)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(dravo::bench::repeatedWithEventPercentiles<15>);

void switchingTheCategoryOverA5000KindStash(benchmark::State &state)
{
    TStashFixture stash(5000);
    const int categories = stash.dialog.categoryFilterModel().size();
    int index = 0;
    dravo::bench::TSingleEventTimes eventTimes(state);
    for (auto _ : eventTimes) {
        index = (index + 1) % categories;
        stash.dialog.setCategoryFilterIndex(index);
        benchmark::DoNotOptimize(stash.dialog.stashContent().size());
    }
}
BENCHMARK(switchingTheCategoryOverA5000KindStash)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(dravo::bench::repeatedWithEventPercentiles<15>);

} // namespace

int main(int argc, char **argv)
{
    return dravo::bench::runBenchmarksInApplication<QGuiApplication>(argc, argv);
}
