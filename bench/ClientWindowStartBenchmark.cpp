// Time from loading a window's QML to its first drawn frame: the client window
// (with its images from the graphics resource file) against a bare window of
// the same size loaded the same way.
#include "client/ClientResources.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QResource>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <memory>

namespace {

const QByteArray BareWindow = "import QtQuick 2.15\n"
                              "import QtQuick.Window 2.15\n"
                              "Window { width: 1280; height: 800; visible: true; color: \"#041020\" }\n";

void loadToFirstFrame(benchmark::State &state, const std::function<void(QQmlComponent &)> &load)
{
    for (auto _ : state) {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        load(component);
        std::unique_ptr<QObject> pRoot(component.create());
        auto *pWindow = qobject_cast<QQuickWindow *>(pRoot.get());
        if (pWindow == nullptr) {
            state.SkipWithError("the QML did not make a window");
            return;
        }
        QEventLoop loop;
        QObject::connect(pWindow, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

void BM_ClientWindowToFirstFrame(benchmark::State &state)
{
    loadToFirstFrame(state, [](QQmlComponent &component) {
        component.loadUrl(QUrl(QStringLiteral("qrc:/qml/clientwindow.qml")));
    });
}
BENCHMARK(BM_ClientWindowToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_BareWindowToFirstFrame(benchmark::State &state)
{
    loadToFirstFrame(state, [](QQmlComponent &component) {
        component.setData(BareWindow, QUrl(QStringLiteral("qrc:/bench/barewindow.qml")));
    });
}
BENCHMARK(BM_BareWindowToFirstFrame)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    QGuiApplication application(argc, argv);
    dravo::client::initializeClientResources();
    QResource::registerResource(QStringLiteral(DRAVO_GRAPHICS_RESOURCE_FILE));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
