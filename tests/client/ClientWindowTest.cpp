#include "client/ClientResources.h"
#include "client/application/ClientWindowPlacement.h"
#include "client/application/RendererSelection.h"
#include "client/application/StartScreenImages.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"

#include <QCoreApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QResource>
#include <QScreen>
#include <QSignalSpy>

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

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

// Whether two colours differ by at most `tolerance` in each channel.
bool closeTo(const QColor &actual, const QColor &expected, int tolerance)
{
    return std::abs(actual.red() - expected.red()) <= tolerance &&
        std::abs(actual.green() - expected.green()) <= tolerance &&
        std::abs(actual.blue() - expected.blue()) <= tolerance;
}

// The client window's first frame, before the game client fills it: the start
// screen's background stretched over the whole window, and the logo at its
// own size centred near the top, each as its picture has it.
TEST(ClientWindowShellTest, TheFirstFrameStretchesTheBackgroundOverTheWindowUnderTheLogo)
{
    QQuickWindow::setSceneGraphBackend(QStringLiteral("software"));
    dravo::client::initializeClientResources();
    dravo::qmlcomponents::registerQmlTypes();
    ASSERT_TRUE(
        QResource::registerResource(QStringLiteral(DRAVO_CLIENT_BUILD_DIR "/graphics_resources.rcc")));
    const QImage background(QStringLiteral(":/images/startscreen/background.png"));
    const QImage logo(QStringLiteral(":/images/startscreen/logo.png"));
    ASSERT_FALSE(background.isNull());
    ASSERT_FALSE(logo.isNull());

    QQmlEngine engine;
    dravo::client::registerStartScreenImages(engine);
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/clientwindow.qml")));
    const std::unique_ptr<QQuickWindow> pWindow(qobject_cast<QQuickWindow *>(component.create()));
    ASSERT_NE(pWindow, nullptr) << component.errorString().toStdString();
    QSignalSpy swapped(pWindow.get(), &QQuickWindow::frameSwapped);
    ASSERT_TRUE(swapped.wait(5000)) << "no first frame";
    // A software-drawn window keeps no image of its own: the screen has it.
    const QImage frame = pWindow->screen()->grabWindow(pWindow->winId()).toImage();
    ASSERT_EQ(frame.size(), QSize(1280, 800));

    // The picture's neighbouring rows differ by a step at most, so the stretch
    // lands within two steps of the row it maps to, smoothed or not.
    for (const auto &[frameRow, pictureRow] :
        { std::pair { 0, 0 }, std::pair { 400, 32 }, std::pair { 799, 63 } })
        for (const int x : { 0, 200, 1279 }) {
            const QColor expected = background.pixelColor(x * background.width() / frame.width(), pictureRow);
            EXPECT_TRUE(closeTo(frame.pixelColor(x, frameRow), expected, 2))
                << "background at " << x << "," << frameRow << ": "
                << qPrintable(frame.pixelColor(x, frameRow).name()) << " for " << qPrintable(expected.name());
        }
    const QPoint logoOrigin((frame.width() - logo.width()) / 2, 40);
    for (const QPoint inLogo : { QPoint(40, 80), QPoint(120, 80), QPoint(80, 8) }) {
        ASSERT_EQ(logo.pixelColor(inLogo).alpha(), 255) << "a point the logo covers";
        EXPECT_TRUE(closeTo(frame.pixelColor(logoOrigin + inLogo), logo.pixelColor(inLogo), 1))
            << "logo at " << inLogo.x() << "," << inLogo.y();
    }
}

} // namespace
