// Time from loading the client window's QML to the first drawn frame that
// shows its login form, as the program builds it: the window, the game client
// on an installation of its own, and the user interface that follows the
// appearances (their loading is left out). Against a bare window of the same
// size loaded the same way, and the window's own shell alone, its background
// stretched unsmoothed and smoothly, and its pictures hidden; each start of the
// shell follows one of the bare window, and the ratio of their times is
// reported. Taking a start down again is not part of it: each case destroys
// what it made, and what that left for deletion, untimed.
#include "BenchmarkStatistics.h"
#include "QtBenchmarkMain.h"
#include "assets/catalog/TAsset.h"
#include "client/ClientResources.h"
#include "client/application/StartScreenImages.h"
#include "client/gameclient/TGameClient.h"
#include "config/clientoptions/TClientOptions.h"
#include "config/dravoconfig/TDravoConfig.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "qmlcomponents/tooltip/TSharedToolTipSetup.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "shared/network/QNetworkAccessManagerWrapper.h"
#include "shared/network/TDownloadPool.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QResource>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariant>

#include <benchmark/benchmark.h>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

const QByteArray BareWindow = "import QtQuick 2.15\n"
                              "import QtQuick.Window 2.15\n"
                              "Window { width: 1280; height: 800; visible: true; color: \"#041020\" }\n";

std::unique_ptr<QQuickWindow> createWindow(QQmlComponent &component)
{
    return std::unique_ptr<QQuickWindow>(qobject_cast<QQuickWindow *>(component.create()));
}

// One start of a window: its engine, its component and the window it made.
struct TWindowStart {
    TWindowStart() { dravo::client::registerStartScreenImages(engine); }

    QQmlEngine engine;
    QQmlComponent component { &engine };
    std::unique_ptr<QQuickWindow> pWindow;
};

// Destroys the parts of a start in the order given, outside the measured time.
template<typename... TParts>
void tearDownUntimed(benchmark::State &state, std::unique_ptr<TParts> &...pParts)
{
    state.PauseTiming();
    (pParts.reset(), ...);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
}

// Runs the event loop until the window swaps a frame for which `shown` holds;
// false after five seconds without one.
bool waitForFrame(QQuickWindow &window, const std::function<bool()> &shown)
{
    QEventLoop loop;
    bool swapped = false;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] {
        if (shown()) {
            swapped = true;
            loop.quit();
        }
    });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    return swapped;
}

void BM_ClientWindowToLoginFormFrame(benchmark::State &state)
{
    QTemporaryDir base;
    const auto pFileSystem = std::make_shared<dravo::shared::TDravoFileSystemHelper>(
        QDir(base.path()), std::make_shared<::shared::TFileSystemHelper>());
    for (auto _ : state) {
        auto pStart = std::make_unique<TWindowStart>();
        new dravo::qmlcomponents::TSharedToolTipSetup(pStart->engine);
        pStart->component.loadUrl(QUrl(QStringLiteral("qrc:/qml/clientwindow.qml")));
        pStart->pWindow = createWindow(pStart->component);
        QQuickWindow *pWindow = pStart->pWindow.get();
        auto *pPlaceholder =
            pWindow ? pWindow->findChild<QQuickItem *>(QStringLiteral("placeholder")) : nullptr;
        if (pPlaceholder == nullptr) {
            state.SkipWithError("the QML did not make the client window");
            return;
        }
        auto pClient = std::make_unique<dravo::client::TGameClient>(&pStart->engine, pFileSystem,
            std::make_shared<dravo::config::TClientOptions>(),
            std::make_shared<dravo::config::TDravoConfig>(std::make_shared<QSettings>(
                base.filePath(QStringLiteral("config.ini")), QSettings::IniFormat)),
            pPlaceholder,
            std::make_shared<::shared::TDownloadPool>(1,
                std::make_shared<::shared::QNetworkAccessManagerWrapper>(
                    std::make_shared<QNetworkAccessManager>())));
        pClient->initialize();
        pClient->onAssetFinishedLoading(
            dravo::assets::TAsset(dravo::assets::APPEARANCES, QStringLiteral("appearances")), nullptr);
        const bool shown = waitForFrame(*pWindow, [pWindow] {
            const auto *pField = pWindow->findChild<QQuickItem *>(QStringLiteral("loginEmailField"));
            return pField != nullptr && pField->isVisible();
        });
        if (!shown) {
            state.SkipWithError("the client window drew no login form");
            return;
        }
        tearDownUntimed(state, pClient, pStart);
    }
}
BENCHMARK(BM_ClientWindowToLoginFormFrame)->Unit(benchmark::kMillisecond);

// How a window is loaded and, before it draws, changed; `prepare` answers
// false when the window lacks what it changes.
struct TWindowCase {
    std::function<void(QQmlComponent &)> load;
    std::function<bool(QQuickWindow &)> prepare;
};

// Milliseconds from loading a window to its first frame, whatever it shows;
// taking it down again is not timed. Nothing when it went wrong, and why.
std::optional<double> millisecondsToFirstFrame(const TWindowCase &windowCase, const char *&pError)
{
    QElapsedTimer timer;
    timer.start();
    auto pStart = std::make_unique<TWindowStart>();
    windowCase.load(pStart->component);
    pStart->pWindow = createWindow(pStart->component);
    if (pStart->pWindow == nullptr) {
        pError = "the QML did not make a window";
        return std::nullopt;
    }
    if (windowCase.prepare && !windowCase.prepare(*pStart->pWindow)) {
        pError = "the window lacks what the case changes";
        return std::nullopt;
    }
    if (!waitForFrame(*pStart->pWindow, [] { return true; })) {
        pError = "the window drew no frame";
        return std::nullopt;
    }
    const double milliseconds = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    pStart.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return milliseconds;
}

const TWindowCase BareWindowCase { [](QQmlComponent &component) {
                                      component.setData(
                                          BareWindow, QUrl(QStringLiteral("qrc:/bench/barewindow.qml")));
                                  },
    {} };

// Starts of `windowCase`, each right after a start of a bare window, so that
// the ratio of their times compares figures of the same moment on a shared
// machine. The case's starts are the time; the bare ones are reported beside,
// and with a goal the ratio of each pair, as times_bare_window, against it,
// beside the medians of both starts, window_ms and bare_window_ms.
void windowBesideBareWindow(
    benchmark::State &state, const TWindowCase &windowCase, std::optional<double> goalAtMost = {})
{
    double window = 0;
    double bare = 0;
    std::vector<double> windowTimes;
    std::vector<double> bareTimes;
    std::vector<double> ratios;
    const char *pError = nullptr;
    for (auto _ : state) {
        const std::optional<double> bareStart = millisecondsToFirstFrame(BareWindowCase, pError);
        const std::optional<double> windowStart =
            bareStart ? millisecondsToFirstFrame(windowCase, pError) : std::nullopt;
        if (!windowStart) {
            state.SkipWithError(pError);
            return;
        }
        bare += *bareStart;
        window += *windowStart;
        bareTimes.push_back(*bareStart);
        windowTimes.push_back(*windowStart);
        ratios.push_back(*windowStart / *bareStart);
        state.SetIterationTime(*windowStart / 1000.0);
    }
    state.counters["bare_ms"] = bare / static_cast<double>(state.iterations());
    state.counters["ratio"] = window / bare;
    if (goalAtMost) {
        dravo::bench::reportAgainstGoal(state, "times_bare_window", ratios, *goalAtMost);
        dravo::bench::reportBesideGoal(state, "window_ms", windowTimes);
        dravo::bench::reportBesideGoal(state, "bare_window_ms", bareTimes);
    }
}

void loadClientWindow(QQmlComponent &component)
{
    component.loadUrl(QUrl(QStringLiteral("qrc:/qml/clientwindow.qml")));
}

// The client window's own QML, the shell the game client fills, to its
// first frame: what the window itself costs beside a bare one, held to 1.2
// times the bare window.
void BM_ClientWindowShellToFirstFrame(benchmark::State &state)
{
    windowBesideBareWindow(state, { loadClientWindow, {} }, 1.2);
}
BENCHMARK(BM_ClientWindowShellToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

// The shell, given a property of its placeholder as the game window sets it
// before the first frame.
TWindowCase shellWithPlaceholderProperty(const char *pName, const QVariant &value)
{
    return { loadClientWindow, [pName, value](QQuickWindow &window) {
                auto *pPlaceholder = window.findChild<QQuickItem *>(QStringLiteral("placeholder"));
                return pPlaceholder != nullptr && pPlaceholder->setProperty(pName, value);
            } };
}

// The same shell with its background stretched smoothly, as the antialiasing
// option has it: beside the row above, what smoothing costs the first frame.
void BM_ClientWindowShellSmoothedToFirstFrame(benchmark::State &state)
{
    windowBesideBareWindow(state, shellWithPlaceholderProperty("backgroundImageSmooth", true));
}
BENCHMARK(BM_ClientWindowShellSmoothedToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

// The same shell with its background and logo hidden, as in the game: they
// are still read and decoded, but the first frame is a plain fill like the
// bare window's. Beside the shell's row, what drawing them costs, chiefly the
// background stretched over every pixel of the window.
void BM_ClientWindowShellPicturesHiddenToFirstFrame(benchmark::State &state)
{
    windowBesideBareWindow(state, shellWithPlaceholderProperty("backgroundImageVisible", false));
}
BENCHMARK(BM_ClientWindowShellPicturesHiddenToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_BareWindowToFirstFrame(benchmark::State &state)
{
    const char *pError = nullptr;
    for (auto _ : state) {
        const std::optional<double> start = millisecondsToFirstFrame(BareWindowCase, pError);
        if (!start) {
            state.SkipWithError(pError);
            return;
        }
        state.SetIterationTime(*start / 1000.0);
    }
}
BENCHMARK(BM_BareWindowToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

int main(int argc, char **argv)
{
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    return dravo::bench::runBenchmarksInApplication<QGuiApplication>(argc, argv, [] {
        dravo::client::initializeClientResources();
        dravo::qmlcomponents::registerQmlTypes();
        QResource::registerResource(QStringLiteral(DRAVO_GRAPHICS_RESOURCE_FILE));
        // The first window of a process also pays what Qt does once (the QML
        // plugins, the fonts, the scene graph): one untimed start keeps that
        // out of the rows. A row run alone took it, longer than the minimum
        // time, for its only iteration.
        const char *pError = nullptr;
        millisecondsToFirstFrame({ loadClientWindow, {} }, pError);
    });
}
