// The per-frame work of the frame-rate statistics and of the screenshot
// backlog: the counter's frame hook, and the backlog's grab request on a full
// HD window.
#include "AllocationCounter.h"
#include "BenchmarkStatistics.h"
#include "QtBenchmarkMain.h"
#include "config/clientoptions/TClientOptions.h"
#include "screenshot/TScreenshotManager.h"
#include "shared/clock/IClockService.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "systemsurvey/TFPSHistory.h"

#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <memory>

namespace {

class TFrameClock : public ::shared::IClockService {
public:
    ::shared::TMilliseconds getCurrentTimeMilliseconds() override { return now / 1000000; }
    std::int64_t getCurrentTime() override { return now += 16666667; }
    std::int64_t getCurrentTimeMicroseconds() override { return now / 1000; }
    QDateTime getCurrentDateTime() override { return QDateTime::fromMSecsSinceEpoch(now / 1000000); }

    std::int64_t now = 0;
};

void BM_FrameRateCounterStartNewFrame(benchmark::State &state)
{
    systemsurvey::TFPSCounter counter(std::make_shared<TFrameClock>());
    counter.startNewFrame();
    const std::uint64_t allocationsBefore = dravo::bench::allocationCount();
    for (auto _ : state) {
        counter.startNewFrame();
        benchmark::DoNotOptimize(counter.getFrameCount());
    }
    state.counters["allocations_per_frame"] = dravo::bench::allocationsPerIteration(allocationsBefore);
}
BENCHMARK(BM_FrameRateCounterStartNewFrame);

// The grab asked for on the frame path, once a second with the backlog on;
// the drawing of the grabbed frame and the handling of its image follow
// outside the measured time.
void BM_BacklogGrabOfAFullHdWindow(benchmark::State &state)
{
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    QQuickWindow window;
    window.resize(1920, 1080);
    window.contentItem()->setSize(QSizeF(1920, 1080));
    window.setColor(Qt::darkGreen);
    window.show();
    QTemporaryDir base;
    auto pOptions = std::make_shared<dravo::config::TClientOptions>();
    pOptions->setBoolOption(dravo::config::EClientOption::screenshotsUseBacklog, true);
    pOptions->setBoolOption(dravo::config::EClientOption::screnshotsOnlyGameWindow, false);
    dravo::screenshot::TScreenshotManager manager(pOptions,
        std::make_shared<dravo::shared::TDravoFileSystemHelper>(
            QDir(base.path()), std::make_shared<::shared::TFileSystemHelper>()),
        std::make_shared<TFrameClock>(), window.contentItem(), nullptr);
    for (auto _ : state) {
        QMetaObject::invokeMethod(&manager, "onBacklockUpdateTriggered");
        benchmark::DoNotOptimize(manager.takeScreenshotIfEventIsWainting());
        state.PauseTiming();
        const std::size_t held = manager.getBacklog().size();
        window.update();
        while (manager.getBacklog().size() == held &&
            held < dravo::screenshot::TScreenshotManager::BacklogCapacity)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        state.ResumeTiming();
    }
    state.counters["backlog"] = static_cast<double>(manager.getBacklog().size());
}
BENCHMARK(BM_BacklogGrabOfAFullHdWindow)->Unit(benchmark::kMicrosecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    return dravo::bench::runBenchmarksInApplication<QGuiApplication>(argc, argv);
}
