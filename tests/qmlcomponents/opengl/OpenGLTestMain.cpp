#include "qmlcomponents/QmlComponentsRegistration.h"
#include "renderer/GraphicsBackend.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>
#include <memory>

namespace {

// An X server of our own, so that the OpenGL scene graph runs on Mesa's
// software rasteriser whatever display the machine has.
std::unique_ptr<QProcess> startXvfb()
{
    for (int display = 91; display < 120; ++display) {
        const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(display);
        if (QFileInfo::exists(socket) || QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(display)))
            continue;
        auto pServer = std::make_unique<QProcess>();
        pServer->setProgram(QStringLiteral("Xvfb"));
        pServer->setArguments(
            { QStringLiteral(":%1").arg(display), QStringLiteral("-screen"), QStringLiteral("0"),
                QStringLiteral("640x480x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp") });
        pServer->start();
        if (!pServer->waitForStarted(5000))
            return nullptr;
        // The socket appears once the server accepts clients.
        for (int wait = 0; wait < 100 && !QFileInfo::exists(socket); ++wait) {
            if (pServer->waitForFinished(50))
                break;
        }
        if (QFileInfo::exists(socket) && pServer->state() == QProcess::Running) {
            qputenv("DISPLAY", QStringLiteral(":%1").arg(display).toLocal8Bit());
            return pServer;
        }
        pServer->kill();
        pServer->waitForFinished();
    }
    return nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();

    std::unique_ptr<QProcess> pServer = startXvfb();
    if (!pServer) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("DRAVO_NO_X_SERVER", "1");
    } else {
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("QT_XCB_GL_INTEGRATION", "xcb_glx");
        qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
    }
    QGuiApplication application(argc, argv);
    dravo::renderer::graphicsBackendValue = dravo::renderer::GRAPHICS_BACKEND_SOFTWARE_OPENGL;
    dravo::qmlcomponents::registerSceneGraphItemTypes();
    const int result = RUN_ALL_TESTS();
    if (pServer) {
        pServer->terminate();
        pServer->waitForFinished();
    }
    return result;
}
