// The per-frame work of the frame-rate statistics and of the screenshot
// backlog: the counter's frame hook, the backlog's grab request on a full HD
// window, and a whole frame with a backlog grab and the handling of its image
// beside the same frame without one.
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
#include <chrono>
#include <deque>
#include <memory>
#include <vector>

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

// The back-end has to be chosen before the first window exists.
struct TSoftwareSceneGraph {
    TSoftwareSceneGraph() { QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software); }
};

// A full HD window on the software renderer and a manager keeping its backlog.
class TFullHdScreenshotScene : private TSoftwareSceneGraph {
public:
    TFullHdScreenshotScene()
    {
        m_window.resize(1920, 1080);
        m_window.contentItem()->setSize(QSizeF(1920, 1080));
        m_window.setColor(Qt::darkGreen);
        m_window.show();
        QObject::connect(&m_window, &QQuickWindow::frameSwapped, [this] { ++m_swappedFrames; });
        m_pOptions->setBoolOption(dravo::config::EClientOption::screenshotsUseBacklog, true);
        m_pOptions->setBoolOption(dravo::config::EClientOption::screnshotsOnlyGameWindow, false);
    }

    dravo::screenshot::TScreenshotManager &manager() { return m_manager; }

    // Draws one frame and waits until it is on the screen.
    void drawFrame()
    {
        const int before = m_swappedFrames;
        m_window.update();
        while (m_swappedFrames == before)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    // Asks for a backlog grab and waits until its image is in the backlog.
    void grabIntoTheBacklog()
    {
        const std::deque<QImage> &backlog = m_manager.getBacklog();
        const qint64 newestBefore = backlog.empty() ? 0 : backlog.back().cacheKey();
        QMetaObject::invokeMethod(&m_manager, "onBacklockUpdateTriggered");
        m_manager.takeScreenshotIfEventIsWainting();
        m_window.update();
        while (backlog.empty() || backlog.back().cacheKey() == newestBefore)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

private:
    QQuickWindow m_window;
    int m_swappedFrames = 0;
    QTemporaryDir m_base;
    std::shared_ptr<dravo::config::TClientOptions> m_pOptions =
        std::make_shared<dravo::config::TClientOptions>();
    dravo::screenshot::TScreenshotManager m_manager { m_pOptions,
        std::make_shared<dravo::shared::TDravoFileSystemHelper>(
            QDir(m_base.path()), std::make_shared<::shared::TFileSystemHelper>()),
        std::make_shared<TFrameClock>(), m_window.contentItem(), nullptr };
};

// The grab asked for on the frame path, once a second with the backlog on;
// the drawing of the grabbed frame and the handling of its image follow
// outside the measured time.
void BM_BacklogGrabOfAFullHdWindow(benchmark::State &state)
{
    TFullHdScreenshotScene scene;
    for (auto _ : state) {
        QMetaObject::invokeMethod(&scene.manager(), "onBacklockUpdateTriggered");
        benchmark::DoNotOptimize(scene.manager().takeScreenshotIfEventIsWainting());
        state.PauseTiming();
        scene.drawFrame();
        scene.grabIntoTheBacklog();
        state.ResumeTiming();
    }
    state.counters["backlog"] = static_cast<double>(scene.manager().getBacklog().size());
}
BENCHMARK(BM_BacklogGrabOfAFullHdWindow)->Unit(benchmark::kMicrosecond)->Iterations(20);

// What a backlog grab adds to its frame is the difference of the next two:
// the same frame drawn alone, and drawn with the grab, the grabbed image's
// text keys and its place in the backlog.
void BM_FullHdFrame(benchmark::State &state)
{
    TFullHdScreenshotScene scene;
    scene.drawFrame();
    for (auto _ : state)
        scene.drawFrame();
}
BENCHMARK(BM_FullHdFrame)->UseRealTime()->Unit(benchmark::kMicrosecond)->Iterations(40);

void BM_FullHdFrameWithABacklogGrab(benchmark::State &state)
{
    TFullHdScreenshotScene scene;
    scene.drawFrame();
    for (auto _ : state)
        scene.grabIntoTheBacklog();
    state.counters["backlog"] = static_cast<double>(scene.manager().getBacklog().size());
}
BENCHMARK(BM_FullHdFrameWithABacklogGrab)->UseRealTime()->Unit(benchmark::kMicrosecond)->Iterations(40);

// The same difference in the same iterations: each one draws a frame with a
// grab, the frame after it, and two frames alone, so that all are measured
// at the same moment of a shared machine. What the grab leaves to the next
// frame (its image handled there) is its cost too: the grab adds the two
// frames from the grab on less twice the last frame alone, which is
// reported with its range and goal.
void BM_BacklogGrabAddedToItsFrame(benchmark::State &state)
{
    TFullHdScreenshotScene scene;
    scene.drawFrame();
    scene.grabIntoTheBacklog();
    const auto milliseconds = [](auto &&step) {
        const auto begin = std::chrono::steady_clock::now();
        step();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    };
    const auto drawFrame = [&scene] { scene.drawFrame(); };
    std::vector<double> added;
    for (auto _ : state) {
        const double withGrab = milliseconds([&scene] { scene.grabIntoTheBacklog(); });
        const double after = milliseconds(drawFrame);
        scene.drawFrame();
        const double alone = milliseconds(drawFrame);
        added.push_back(withGrab + after - 2 * alone);
    }
    dravo::bench::reportAgainstGoal(state, "added_ms", added, 2.0);
}
BENCHMARK(BM_BacklogGrabAddedToItsFrame)->UseRealTime()->Unit(benchmark::kMicrosecond)->Iterations(40);

} // namespace

int main(int argc, char **argv)
{
    return dravo::bench::runBenchmarksInApplication<QGuiApplication>(argc, argv);
}
