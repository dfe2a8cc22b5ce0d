// The minimap's marker overlay at every refresh of the panel: 30 markers in
// view, their items made once, moved to their pixels on each refresh.
#include "ClientPictures.h"
#include "gamewindow/frame/QuickItemFactory.h"
#include "gamewindow/qmltypes/GameWindowQmlTypeRegistration.h"
#include "minimap/markers/TMinimapMarkerStorage.h"
#include "minimap/tiles/TMinimapTileStorage.h"
#include "minimap/view/MinimapViewQmlTypeRegistration.h"
#include "minimap/view/TMinimapController.h"
#include "minimap/view/markers/TMinimapMarkerController.h"
#include "minimap/view/markers/TMinimapMarkerOverlayController.h"
#include "minimap/visiblearea/TMinimapVisibleArea.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace dravo;
using worldmap::TWorldMapCoordinate;

void BM_MarkerOverlayRefresh(benchmark::State &state)
{
    // QGuiApplication keeps references to argc and argv, so both are declared before it and
    // outlive it.
    int argc = 1;
    char name[] = "bench";
    char *argv[] = { name, nullptr };
    // The platform plugin is chosen while the application is constructed, and the scene graph
    // backend has to be set before the first window exists. Moving either call down would leave it
    // without effect.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    QGuiApplication application(argc, argv);
    qmlcomponents::registerQmlTypes();
    gamewindow::registerGameWindowQmlTypes();
    minimap::registerMinimapViewQmlTypes();
    QQmlEngine engine;
    bench::loadClientPictures(&engine);
    QQuickWindow window;
    window.resize(300, 200);

    // The inner block destroys the panel while the window, the engine and the application still
    // exist.
    auto pMarkers = std::make_shared<minimap::TMinimapMarkerStorage>();
    {
        auto pPanel = std::make_unique<minimap::TMinimapController>();
        pPanel->attachPanelQuickItem(
            gamewindow::createQuickItem(QUrl(QString::fromLatin1(minimap::TMinimapController::QmlFile)),
                &engine, window.contentItem(), nullptr));
        pPanel->initializeMinimapStorages(std::make_shared<minimap::TMinimapTileStorage>(), pMarkers);
        pPanel->visibleArea()->setCenterCoordinate(TWorldMapCoordinate(32050, 32050, 7));
        for (int i = 0; i < 30; ++i) {
            // The steps 7 and 13 share no factor with 100, so the 30 markers land on 30 different
            // fields. Marker 15, for example, lies at 32005, 32095.
            pMarkers->setMarker({ TWorldMapCoordinate(32000 + (i * 7) % 100, 32000 + (i * 13) % 100, 7),
                static_cast<std::uint8_t>(i % 20), QStringLiteral("marker %1").arg(i), {} });
        }
        minimap::TMinimapMarkerOverlayController &overlay = *pPanel->markerOverlay();
        // The items are made over a few turns of the event loop.
        const bool made = QTest::qWaitFor([&] {
            for (const auto &entry : overlay.markerItems()) {
                if (!entry.second->item())
                    return false;
            }
            return true;
        });
        // After SkipWithError the timed loop below runs no iteration, so missing items show up as
        // an error and not as a fast result.
        if (!made)
            state.SkipWithError("the marker items were not made");
        int step = 0;
        for (auto _ : state) {
            // Even steps scroll by -1 and odd ones by 1. The area swings between two positions, so
            // each refresh has new pixels to set while the view never drifts away from the
            // markers.
            pPanel->visibleArea()->scrollHorizontally((step++ % 2) ? 1 : -1);
            overlay.refreshMinimapMarkers();
        }
        state.counters["markers_shown"] = static_cast<double>(overlay.markerItems().size());
    }
    // Handles events still posted after the panel is gone, while the engine and the window they
    // may concern are alive.
    QCoreApplication::processEvents();
}
BENCHMARK(BM_MarkerOverlayRefresh);

} // namespace

BENCHMARK_MAIN();
