// A test program as the suite's are, with their shared main or with the main
// of the OpenGL test programs: its one test makes a window of ours and loses
// it, never shown and never deleted, as a test of the client would. The
// screen it stands on holds it by its connections to the end, unless the
// main cuts them. The suppression test runs it with the sanitized suite's
// suppressions and expects the report to name the function.
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <gtest/gtest.h>

namespace {

// The window's address passes through here, which the optimiser must keep,
// and is then dropped.
QQuickWindow *volatile pPlantedWindow = nullptr;

// Kept from the inliner, so that the report has a frame of this name.
__attribute__((noinline)) void plantedTestWindow()
{
    pPlantedWindow = new QQuickWindow;
    pPlantedWindow = nullptr;
}

TEST(PlantedWindowTest, LosesAWindowOfOurs)
{
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    plantedTestWindow();
}

} // namespace
