// The per-frame and per-second work of the quest tracker and the reward wall.
// The tracker's hook runs every frame: while nothing is highlighted it is one
// flag test, while an entry is highlighted it reads the clock and compares.
// The reward wall's one-second refresh re-reads every countdown as its QML
// does. Each is repeated; the median and the 99th percentile of single
// events, and the heap blocks asked for per call, show what a frame and a
// second cost.

#include "AllocationCounter.h"
#include "BenchmarkStatistics.h"
#include "ClientPictures.h"
#include "QtBenchmarkMain.h"
#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "dailyreward/storage/TDailyRewardStorage.h"
#include "dailyreward/view/DailyRewardViewQmlTypeRegistration.h"
#include "dailyreward/view/TRewardWallDialogController.h"
#include "gamewindow/qmltypes/GameWindowQmlTypeRegistration.h"
#include "network/ManualClock.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "questlog/questtracking/TQuestLogStorage.h"
#include "questlog/view/QuestLogViewRegistration.h"
#include "questlog/view/TQuestTrackerWidgetController.h"
#include "shared/clock/IClockService.h"
#include "support/TMockGameSession.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>

#include <benchmark/benchmark.h>
#include <memory>

namespace {

using ::testing::NiceMock;
using ::testing::Return;

std::shared_ptr<TManualClock> makeClock()
{
    auto pClock = std::make_shared<TManualClock>();
    pClock->now = 1700000000000;
    return pClock;
}

void registerTypes()
{
    static const bool registered = [] {
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::gamewindow::registerGameWindowQmlTypes);
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::questlog::registerQuestLogViewQmlTypes);
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::dailyreward::registerDailyRewardViewQmlTypes);
        dravo::qmlcomponents::registerQmlTypes();
        return true;
    }();
    Q_UNUSED(registered)
}

// A tracker of twelve missions; with `highlighted` one of them was reported
// just now and stays highlighted, as the clock stands still.
void questTrackerFrame(benchmark::State &state, bool highlighted)
{
    registerTypes();
    QQmlEngine engine;
    dravo::bench::loadClientPictures(&engine);
    QQuickItem window;
    auto pClock = makeClock();
    auto pStorage = std::make_shared<dravo::questlog::TQuestLogStorage>();
    auto pSession = std::make_shared<NiceMock<dravo::test::TMockGameSession>>();
    ON_CALL(*pSession, getQuestLogStorage()).WillByDefault(Return(pStorage));
    ON_CALL(*pSession, getClockService()).WillByDefault(Return(pClock));
    std::vector<dravo::questlog::TTrackedQuestFlag> flags;
    for (std::uint16_t id = 1; id <= 12; ++id)
        flags.push_back({ id, QStringLiteral("Quest %1").arg(id / 3), QStringLiteral("Mission %1").arg(id),
            QStringLiteral("What mission %1 asks for.").arg(id), 0 });
    pStorage->setTrackedQuestFlags(flags);
    dravo::questlog::TQuestTrackerWidgetController tracker(&window, &engine);
    tracker.initializeWidget(pSession);
    if (highlighted)
        pStorage->addOrUpdateTrackedQuestFlag(
            { 5, QString(), QStringLiteral("Mission 5"), QStringLiteral("Half of it done."), pClock->now });
    tracker.updateWithTimestamp(pClock->now);
    const std::uint64_t allocationsBefore = dravo::bench::allocationCount();
    dravo::bench::TSingleEventTimes eventTimes(state);
    for (auto _ : eventTimes)
        tracker.updateWithTimestamp(pClock->now);
    state.counters["allocations_per_frame"] = dravo::bench::allocationsPerIteration(allocationsBefore);
}

void questTrackerFrameIdle(benchmark::State &state)
{
    questTrackerFrame(state, false);
}
void questTrackerFrameHighlighting(benchmark::State &state)
{
    questTrackerFrame(state, true);
}
BENCHMARK(questTrackerFrameIdle)
    ->Unit(benchmark::kNanosecond)
    ->Apply(dravo::bench::repeatedWithEventPercentiles<10>);
BENCHMARK(questTrackerFrameHighlighting)
    ->Unit(benchmark::kNanosecond)
    ->Apply(dravo::bench::repeatedWithEventPercentiles<10>);

// The open wall with a running streak and a locked reward: every call is one
// second later and reads what the QML binds to the refresh.
void rewardWallSecond(benchmark::State &state)
{
    registerTypes();
    QQmlEngine engine;
    dravo::bench::loadClientPictures(&engine);
    QQuickItem parent;
    auto pClock = makeClock();
    auto pStorage = std::make_shared<dravo::dailyreward::TDailyRewardStorage>();
    auto pSession = std::make_shared<NiceMock<dravo::test::TMockGameSession>>();
    ON_CALL(*pSession, getDailyRewardStorage()).WillByDefault(Return(pStorage));
    const auto nowSeconds = static_cast<std::uint32_t>(pClock->now / 1000);
    pStorage->setDailyRewardStreakState(dravo::dailyreward::EDailyRewardStreakState::Running);
    pStorage->setRewardStreakEndTime(nowSeconds + 20 * 3600);
    pStorage->setDailyRewardUnlockTime(nowSeconds + 5 * 3600);
    dravo::dailyreward::TRewardWallDialogController wall(pClock, nullptr, nullptr);
    wall.connectToGameSession(pSession);
    double progress = 0;
    const auto refresh = [&] {
        emit wall.timeChanged();
        benchmark::DoNotOptimize(wall.rewardStreakTimeLeft());
        benchmark::DoNotOptimize(wall.dailyRewardTimeToUnlock());
        progress += wall.rewardStreakTimeLeftProgress() + wall.dailyRewardTimeToUnlockProgress();
        benchmark::DoNotOptimize(wall.isDailyRewardLocked());
    };
    refresh();
    const std::uint64_t allocationsBefore = dravo::bench::allocationCount();
    dravo::bench::TSingleEventTimes eventTimes(state);
    for (auto _ : eventTimes) {
        pClock->now += 1000;
        refresh();
    }
    benchmark::DoNotOptimize(progress);
    state.counters["allocations_per_second"] = dravo::bench::allocationsPerIteration(allocationsBefore);
}
BENCHMARK(rewardWallSecond)
    ->Unit(benchmark::kNanosecond)
    ->Apply(dravo::bench::repeatedWithEventPercentiles<10>);

} // namespace

int main(int argc, char **argv)
{
    dravo::bench::hideDebugAndInfoMessages();
    return dravo::bench::runBenchmarksInApplication<QGuiApplication>(argc, argv);
}
