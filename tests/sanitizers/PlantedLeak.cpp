// Leaks a block in a function of ours, reached the ways the client's own code
// is reached: straight from main, from an event of the window system (below
// the offscreen platform's event dispatcher), from Qt's picture cache asking
// an image provider of ours, from the scene graph asking an item of ours
// for its nodes (on the software scene graph, or on Mesa's OpenGL on an X
// server, the graphics drivers kept to the end as the client keeps them) and
// from a web page's script calling an object of ours over Qt WebEngine's web
// channel. Or it leaks a window of ours, never shown, as the game client would
// that made one and lost it: the screen it stands on holds it by its
// connections to the end. The suppression test runs it with the sanitized
// suite's suppressions and expects the report to name the function.
//   plantedleak main|windowevent|picture|scenegraph|openglwindow|webchannel|window
#include "shared/sanitizers/GraphicsDrivers.h"
#include "support/ScreenConnections.h"

#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QWindow>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// The block's address passes through here, which the optimiser must keep,
// and is then dropped.
char *volatile pPlanted = nullptr;

// Kept from the inliner, so that the report has a frame of this name.
__attribute__((noinline)) void plantedProjectLeak()
{
    pPlanted = new char[77];
    std::memset(pPlanted, 1, 77);
    pPlanted = nullptr;
}

QQuickWindow *volatile pPlantedWindow = nullptr;

__attribute__((noinline)) void plantedProjectWindow()
{
    pPlantedWindow = new QQuickWindow;
    pPlantedWindow = nullptr;
}

class TLeakingProvider : public QQuickImageProvider {
public:
    TLeakingProvider()
        : QQuickImageProvider(QQuickImageProvider::Image)
    {
    }

    QImage requestImage(const QString &, QSize *pSize, const QSize &) override
    {
        plantedProjectLeak();
        QImage image(4, 4, QImage::Format_ARGB32);
        image.fill(Qt::red);
        *pSize = image.size();
        return image;
    }
};

// Shown by the offscreen platform, whose event dispatcher hands the window
// its expose event, as it hands the client's window its input.
class TLeakingWindow : public QWindow {
protected:
    void exposeEvent(QExposeEvent *) override
    {
        if (!isExposed())
            return;
        plantedProjectLeak();
        QCoreApplication::quit();
    }
};

// Drawn by the scene graph as the client's own items are, their nodes asked
// for while it syncs the window; rendered through a render control, as the
// minimap's leak test renders its item.
class TLeakingItem : public QQuickItem {
public:
    explicit TLeakingItem(QQuickItem *pParent)
        : QQuickItem(pParent)
    {
        setFlag(ItemHasContents);
    }

protected:
    QSGNode *updatePaintNode(QSGNode *pOldNode, UpdatePaintNodeData *) override
    {
        plantedProjectLeak();
        return pOldNode;
    }
};

// Called by the page's script, as the account dialog's challenge pages hand
// it their tokens: below Qt WebEngine's own frames.
class TLeakingCallback : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE void solved()
    {
        plantedProjectLeak();
        QCoreApplication::quit();
    }
};

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    const QByteArray place = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (place == "main") {
        plantedProjectLeak();
    } else if (place == "windowevent") {
        TLeakingWindow window;
        window.resize(20, 20);
        window.show();
        return QGuiApplication::exec();
    } else if (place == "picture") {
        QQmlEngine engine;
        engine.addImageProvider(QStringLiteral("leaking"), new TLeakingProvider);
        QQmlComponent component(&engine);
        component.setData(
            "import QtQuick 2.15\nImage { asynchronous: false; source: \"image://leaking/a\" }", QUrl());
        const std::unique_ptr<QObject> pImage(component.create());
        if (pImage == nullptr || pImage->property("status").toInt() != 1) {
            std::fprintf(stderr, "the picture did not load: %s\n", qPrintable(component.errorString()));
            return 2;
        }
    } else if (place == "scenegraph") {
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        QQuickRenderControl renderControl;
        QQuickWindow window(&renderControl);
        window.resize(20, 20);
        renderControl.initialize(nullptr);
        TLeakingItem item(window.contentItem());
        item.setSize(QSizeF(20, 20));
        renderControl.polishItems();
        renderControl.sync();
        renderControl.invalidate();
    } else if (place == "openglwindow") {
        QQuickWindow window;
        TLeakingItem item(window.contentItem());
        item.setSize(QSizeF(20, 20));
        window.resize(20, 20);
        QObject::connect(&window, &QQuickWindow::frameSwapped, &application, &QCoreApplication::quit,
            Qt::QueuedConnection);
        window.show();
        const int result = QGuiApplication::exec();
        // As the client does as it quits.
        shared::keepGraphicsDriversForTheLeakCheck();
        return result;
    } else if (place == "window") {
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        plantedProjectWindow();
        // As the client's driver does when the client quits.
        testsupport::cutScreenConnections();
    } else if (place == "webchannel") {
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        TLeakingCallback callback;
        QQmlEngine engine;
        engine.rootContext()->setContextProperty(QStringLiteral("callback"), &callback);
        QQmlComponent component(&engine);
        component.setData(
            "import QtQuick 2.15\nimport QtQuick.Window 2.15\nimport QtWebEngine 1.10\n"
            "import QtWebChannel 1.15\n"
            "Window { width: 40; height: 40; visible: true\n"
            "  WebEngineView { anchors.fill: parent\n"
            "    webChannel: WebChannel { registeredObjects: [relay] }\n"
            "    QtObject { id: relay; WebChannel.id: 'relay'; function solved() { callback.solved() } }\n"
            "    url: \"data:text/html,<script src='qrc:///qtwebchannel/qwebchannel.js'></script>"
            "<script>new QWebChannel(qt.webChannelTransport, "
            "function(channel) { channel.objects.relay.solved(); });</script>\" } }",
            QUrl());
        const std::unique_ptr<QObject> pWindow(component.create());
        if (pWindow == nullptr) {
            std::fprintf(stderr, "the page did not open: %s\n", qPrintable(component.errorString()));
            return 2;
        }
        return QGuiApplication::exec();
    } else {
        std::fprintf(stderr, "unknown place %s\n", place.constData());
        return 2;
    }
    return 0;
}

#include "PlantedLeak.moc"
