// A stretched picture on the OpenGL scene graph: drawn by an image node whose
// texture the GPU samples, nearest pixel or smoothed as the item says.
#include "StretchedPicture.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

namespace {

using dravo::testing::TStretchedPicture;

// The same window is grabbed twice, first unsmoothed and then smoothed, and both grabs are
// compared with what the picture holds at each pixel's centre. No difference at first and some
// afterwards show that the item's smooth property reaches the sampling.
TEST(StretchedImageOpenGLTest, UnsmoothedEachPixelShowsThePictureAtItsCentreAndSmoothedSomeBlend)
{
    if (qEnvironmentVariableIsSet("DRAVO_NO_X_SERVER"))
        GTEST_SKIP() << "No X server could be started (Xvfb), so OpenGL cannot be tried here.";
    const TStretchedPicture picture;
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(QStringLiteral("import QtQuick 2.15\nimport QtQuick.Window 2.15\n"
                                     "import com.veltrak.qmlcomponents 1.0\n"
                                     "Window { width: 120; height: 80; visible: true\n"
                                     " StretchedImage { objectName: \"image\"; anchors.fill: parent;"
                                     " smooth: false; source: \"%1\" } }\n")
                          .arg(picture.url())
                          .toUtf8(),
        QUrl());
    // The caller owns what create() returns. If the QML fails to load or its root is no window,
    // the pointer is null and the assertion prints the component's errors.
    const std::unique_ptr<QQuickWindow> pWindow(qobject_cast<QQuickWindow *>(component.create()));
    ASSERT_NE(pWindow, nullptr) << component.errorString().toStdString();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pWindow.get()));
    // On any other backend the comparison would say nothing about how OpenGL samples the texture.
    ASSERT_EQ(pWindow->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
    auto *pImage = pWindow->findChild<QQuickItem *>(QStringLiteral("image"));
    ASSERT_NE(pImage, nullptr);

    // The size of the window, which the image fills, so a position in the grab is also a position
    // in the item.
    const QRect whole(0, 0, 120, 80);
    const auto differingPixels = [&] {
        const QImage frame = pWindow->grabWindow();
        // Each comparison adds 0 or 1, so the result lies between 0 and 120 * 80 = 9600.
        int differing = 0;
        for (int y = 0; y < whole.height(); ++y)
            for (int x = 0; x < whole.width(); ++x)
                differing += frame.pixelColor(x, y) != picture.at(whole, QPoint(x, y));
        return differing;
    };
    EXPECT_EQ(differingPixels(), 0);
    pImage->setSmooth(true);
    EXPECT_GT(differingPixels(), 0) << "smoothed, some pixels blend two of the picture's";
}

} // namespace
