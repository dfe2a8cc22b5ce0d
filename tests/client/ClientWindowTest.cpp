#include "client/application/ClientWindowPlacement.h"
#include "client/application/RendererSelection.h"

#include <QCoreApplication>
#include <QQuickWindow>

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using dravo::config::TClientWindowOptions;

const TClientWindowOptions StoredOptions { QStringLiteral("left"), QRect(100, 100, 800, 600), false, false };
const QRect NewGeometry(50, 60, 1024, 700);

struct WindowStateParams {
    const char *name;
    Qt::WindowStates state;
    std::optional<TClientWindowOptions> expected;
};

class ClientWindowOptionsTest : public ::testing::TestWithParam<WindowStateParams> { };

TEST_P(ClientWindowOptionsTest, SettledWindowIsStoredByItsState)
{
    EXPECT_EQ(dravo::client::clientWindowOptionsFor(
                  StoredOptions, GetParam().state, NewGeometry, QStringLiteral("right")),
        GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(States, ClientWindowOptionsTest,
    ::testing::Values(WindowStateParams { "normal", Qt::WindowNoState,
                          TClientWindowOptions { QStringLiteral("right"), NewGeometry, false, false } },
        WindowStateParams { "normalAndActive", Qt::WindowActive,
            TClientWindowOptions { QStringLiteral("right"), NewGeometry, false, false } },
        WindowStateParams { "maximizedKeepsTheGeometryToRestore", Qt::WindowMaximized | Qt::WindowActive,
            TClientWindowOptions { QStringLiteral("right"), StoredOptions.rectangle, true, false } },
        WindowStateParams { "minimized", Qt::WindowMinimized, std::nullopt },
        WindowStateParams { "fullScreen", Qt::WindowFullScreen, std::nullopt }),
    [](const ::testing::TestParamInfo<WindowStateParams> &info) { return std::string(info.param.name); });

TEST(ClientWindowPlacementTest, GeometryOffEveryScreenOpensAtTwentyTwenty)
{
    const QRect screens(0, 0, 1920, 1080);
    EXPECT_EQ(dravo::client::placedClientWindowGeometry(QRect(100, 100, 800, 600), screens),
        QRect(100, 100, 800, 600));
    EXPECT_EQ(dravo::client::placedClientWindowGeometry(QRect(1900, 1000, 800, 600), screens),
        QRect(1900, 1000, 800, 600))
        << "partly visible stays";
    EXPECT_EQ(dravo::client::placedClientWindowGeometry(QRect(2500, 100, 800, 600), screens),
        QRect(20, 20, 800, 600));
}

struct RendererParams {
    int option;
    int active;
    QString backend;
};

class RendererSelectionTest : public ::testing::TestWithParam<RendererParams> { };

// Qt takes a back-end only until the first window starts the scene graph,
// and other tests of this program show windows: the choice is made in a
// fresh run of the program, which reports what it got on failure.
TEST_P(RendererSelectionTest, OptionChoosesTheSceneGraphBackEnd)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const RendererParams params = GetParam();
    EXPECT_EXIT(
        {
            QQuickWindow::setSceneGraphBackend(QStringLiteral("unchanged"));
            const int active = dravo::client::applyRendererChoice(params.option);
            const QString backend = QQuickWindow::sceneGraphBackend();
            if (active != params.active || backend != params.backend) {
                std::fprintf(stderr, "active %d, back-end \"%s\"\n", active, qPrintable(backend));
                std::exit(1);
            }
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Options, RendererSelectionTest,
    // OpenGL is the scene graph's default: choosing it names no other back-end.
    ::testing::Values(RendererParams { 0, 1, QStringLiteral("unchanged") },
        RendererParams { 1, 1, QStringLiteral("unchanged") },
        RendererParams { 3, 3, QStringLiteral("software") },
        RendererParams { 7, 7, QStringLiteral("unchanged") },
        RendererParams { -1, -1, QStringLiteral("unchanged") }));

} // namespace
