#include "qmlcomponents/QmlComponentsRegistration.h"
#include "renderer/GraphicsBackend.h"
#include "support/ScreenConnections.h"
#include "support/XvfbServer.h"

#include <QGuiApplication>
#include <QProcess>

#include <gtest/gtest.h>
#include <memory>

// The tests draw with OpenGL on an X server of their own, or on the offscreen
// platform where none starts.
int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();

    QString display;
    std::unique_ptr<QProcess> pServer = testsupport::startXvfb(&display);
    if (!pServer) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("DRAVO_NO_X_SERVER", "1");
    } else {
        qputenv("DISPLAY", display.toLocal8Bit());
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
