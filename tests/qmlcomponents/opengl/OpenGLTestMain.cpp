#include "qmlcomponents/QmlComponentsRegistration.h"
#include "renderer/GraphicsBackend.h"
#include "support/ScreenConnections.h"

#include <QGuiApplication>
#include <QProcess>

#include <gtest/gtest.h>
#include <memory>

namespace {

// An X server of our own, so that the OpenGL scene graph runs on Mesa's
// software rasteriser whatever display the machine has. The server picks a
// free display itself and writes its number once it accepts clients: tests
// run in parallel, and two of them choosing a number by looking for free
// sockets could end up on one server that the first to finish shuts down.
std::unique_ptr<QProcess> startXvfb()
{
    auto pServer = std::make_unique<QProcess>();
    pServer->setProgram(QStringLiteral("Xvfb"));
    pServer->setArguments(
        { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
            QStringLiteral("640x480x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp") });
    pServer->setProcessChannelMode(QProcess::SeparateChannels);
    pServer->setStandardErrorFile(QProcess::nullDevice());
    pServer->start();
    if (!pServer->waitForStarted(5000))
        return nullptr;
    while (!pServer->canReadLine()) {
        if (pServer->state() != QProcess::Running || !pServer->waitForReadyRead(10000)) {
            pServer->kill();
            pServer->waitForFinished();
            return nullptr;
        }
    }
    bool isNumber = false;
    const int display = pServer->readLine().trimmed().toInt(&isNumber);
    if (!isNumber) {
        pServer->kill();
        pServer->waitForFinished();
        return nullptr;
    }
    qputenv("DISPLAY", QStringLiteral(":%1").arg(display).toLocal8Bit());
    return pServer;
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
    // As the tests' shared main does: a window a test made and lost is then
    // reported by the sanitized suite's leak check, on the offscreen
    // fallback too, whose screen outlives the program.
    testsupport::cutScreenConnections();
    if (pServer) {
        pServer->terminate();
        pServer->waitForFinished();
    }
    return result;
}
