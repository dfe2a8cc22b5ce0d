// A picture stretched over an item in a real window on the software scene
// graph, as the screen shows it: where the picture lands, what clips and fades
// it, and what a later, partial frame leaves standing.
#include "StretchedPicture.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using dravo::testing::TStretchedPicture;

// Stands wherever no item covers the window, so a pixel of this colour tells that the picture was
// not drawn there.
const QColor WindowColor(0xff, 0x00, 0xff);

// Compares red, green and blue one by one and leaves alpha out. The tolerance takes up the
// rounding of blended colours.
bool closeTo(const QColor &actual, const QColor &expected, int tolerance)
{
    return std::abs(actual.red() - expected.red()) <= tolerance &&
        std::abs(actual.green() - expected.green()) <= tolerance &&
        std::abs(actual.blue() - expected.blue()) <= tolerance;
}

// `over` drawn with `alpha` on `under`.
QColor blended(const QColor &over, qreal alpha, const QColor &under)
{
    // Works on each channel from 0 to 1: a channel of 0 drawn at alpha 0.5 on one of 1 gives 0.5.
    // The alpha of `over` itself is not used, so the caller has to multiply it into `alpha`. The
    // result is opaque.
    return QColor::fromRgbF(over.redF() * alpha + under.redF() * (1 - alpha),
        over.greenF() * alpha + under.greenF() * (1 - alpha),
        over.blueF() * alpha + under.blueF() * (1 - alpha));
}

// Each test shows a scene, waits for its frame and reads the pixels back from the screen. The
// engine is declared before the window, so the window and its items are destroyed first.
class StretchedImageTest : public ::testing::Test {
protected:
    // The backend has to be chosen before the first window starts its scene graph, and the
    // constructor runs before any test can show one.
    StretchedImageTest()
    {
        dravo::qmlcomponents::registerQmlTypes();
        QQuickWindow::setSceneGraphBackend(QStringLiteral("software"));
    }

    // A 120 x 80 window of `WindowColor` holding `items`, to its first frame;
    // `source` stands for the picture's URL in them.
    void show(const QString &items, const TStretchedPicture &picture)
    {
        QQmlComponent component(&m_Engine);
        // The last arg() fills its three places in a single pass, so a percent sign in the
        // picture's URL is not taken for another place to fill.
        component.setData(
            QStringLiteral("import QtQuick 2.15\nimport QtQuick.Window 2.15\n"
                           "import com.veltrak.qmlcomponents 1.0\n"
                           "Window {\n id: root; width: 120; height: 80; visible: true; color: \"%1\"\n"
                           " property url source: \"%2\"\n%3\n}\n")
                .arg(WindowColor.name(), picture.url(), items)
                .toUtf8(),
            QUrl());
        // Replaces the window of an earlier call, so a test can show several scenes one after the
        // other.
        m_pWindow.reset(qobject_cast<QQuickWindow *>(component.create()));
        ASSERT_NE(m_pWindow, nullptr) << component.errorString().toStdString();
        ASSERT_TRUE(waitForFrame());
    }

    // Counts only frames swapped after the call, and gives false if none comes within five
    // seconds. Change the scene first and then call this: the wait runs the event loop in which
    // the new frame is drawn.
    bool waitForFrame()
    {
        QSignalSpy swapped(m_pWindow.get(), &QQuickWindow::frameSwapped);
        return swapped.wait(5000);
    }

    // What the screen shows of the window: the software scene graph keeps no
    // image of its own.
    QImage screen() const { return m_pWindow->screen()->grabWindow(m_pWindow->winId()).toImage(); }

    // Finds an item by its objectName, and gives null if no item in the window has it.
    QQuickItem *item(const char *name) const
    {
        return m_pWindow->findChild<QQuickItem *>(QLatin1String(name));
    }

    QQmlEngine m_Engine;
    std::unique_ptr<QQuickWindow> m_pWindow;
};

struct TGeometryCase {
    const char *name;
    // In the window's coordinates, not the parent's, so that it can be compared directly with the
    // pixels grabbed.
    QRect image;
    // The part of the window the image's parent shows, clipping it.
    QRect parent;
};

TEST_F(StretchedImageTest, EachPixelShowsThePictureAtItsCentreWithinWhatItsParentShows)
{
    const TStretchedPicture picture;
    for (const TGeometryCase &geometry : {
             TGeometryCase { "stretched over the window", { 0, 0, 120, 80 }, { 0, 0, 120, 80 } },
             TGeometryCase { "shrunk below the picture's size", { 10, 10, 4, 3 }, { 0, 0, 120, 80 } },
             TGeometryCase { "moved and cut by its parent", { 13, 9, 60, 40 }, { 20, 15, 40, 25 } },
         }) {
        SCOPED_TRACE(geometry.name);
        const QRect &parent = geometry.parent;
        // QML places a child relative to its parent, so the parent's corner is taken off: in the
        // last case (13, 9) becomes (-7, -6).
        const QRect image = geometry.image.translated(-parent.topLeft());
        show(QStringLiteral("Item { x: %1; y: %2; width: %3; height: %4; clip: true\n"
                            " StretchedImage { x: %5; y: %6; width: %7; height: %8; smooth: false;"
                            " source: root.source } }")
                 .arg(parent.x())
                 .arg(parent.y())
                 .arg(parent.width())
                 .arg(parent.height())
                 .arg(image.x())
                 .arg(image.y())
                 .arg(image.width())
                 .arg(image.height()),
            picture);
        const QImage frame = screen();
        // The loops below take one image pixel for one window pixel, which fails on a screen with
        // a scale factor. The size would then differ and the test stops here.
        ASSERT_EQ(frame.size(), QSize(120, 80));
        const QRect shown = geometry.image & parent;
        int wrong = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) {
                const QPoint point(x, y);
                // The pixel is looked up in the whole image rectangle and not in the part left by
                // clipping: the parent cuts the picture and must not squeeze it.
                const QColor expected =
                    shown.contains(point) ? picture.at(geometry.image, point) : WindowColor;
                // Counts every wrong pixel but describes only the first three, so that a shifted
                // picture does not print thousands of lines.
                if (frame.pixelColor(point) != expected && ++wrong <= 3)
                    ADD_FAILURE() << "at " << x << "," << y << ": "
                                  << qPrintable(frame.pixelColor(point).name()) << " for "
                                  << qPrintable(expected.name());
            }
        EXPECT_EQ(wrong, 0);
    }
}

// The window's colour shows through a faded item and through the picture's own
// translucent pixels, each as the item's opacity and the pixel's alpha say.
TEST_F(StretchedImageTest, WhatLiesBeneathShowsThroughAsTheOpacityAndThePicturesAlphaSay)
{
    // Runs all four pairs, so the opacity and the picture's own alpha are tested alone, together
    // and not at all.
    for (const bool translucent : { false, true }) {
        for (const qreal opacity : { 1.0, 0.5 }) {
            SCOPED_TRACE(::testing::Message()
                << (translucent ? "translucent" : "opaque") << " picture, opacity " << opacity);
            const TStretchedPicture picture(translucent);
            show(QStringLiteral("StretchedImage { anchors.fill: parent; smooth: false; opacity: %1;"
                                " source: root.source }")
                     .arg(opacity),
                picture);
            const QImage frame = screen();
            const QRect whole(0, 0, 120, 80);
            // Two opposite corners and a point inside.
            for (const QPoint point : { QPoint(0, 0), QPoint(20, 30), QPoint(119, 79) }) {
                const QColor over = picture.at(whole, point);
                // The two multiply: a pixel of full alpha in an item of opacity 0.5 covers half,
                // and one of alpha 0.5 would cover a quarter.
                const QColor expected = blended(over, opacity * over.alphaF(), WindowColor);
                EXPECT_TRUE(closeTo(frame.pixelColor(point), expected, 2))
                    << "at " << point.x() << "," << point.y() << ": "
                    << qPrintable(frame.pixelColor(point).name()) << " for " << qPrintable(expected.name());
            }
        }
    }
}

// A later frame redraws only what changed: the stretched picture beneath the
// change is drawn there again, and nothing that lies above it elsewhere is
// painted over.
TEST_F(StretchedImageTest, AFrameRedrawingPartOfTheWindowKeepsWhatLiesAboveThePictureElsewhere)
{
    // The red square lies far from the change. If the picture were drawn again over the whole
    // window and not just in the changed part, it would cover the square, which is not itself
    // drawn again.
    const TStretchedPicture picture;
    show(QStringLiteral("StretchedImage { anchors.fill: parent; smooth: false; source: root.source }\n"
                        "Rectangle { x: 5; y: 5; width: 10; height: 10; color: \"red\" }\n"
                        "Rectangle { objectName: \"changing\"; x: 100; y: 60; width: 5; height: 5;"
                        " color: \"blue\" }"),
        picture);
    QQuickItem *pChanging = item("changing");
    ASSERT_NE(pChanging, nullptr);
    pChanging->setProperty("color", QColor(Qt::green));
    // Moving from x 100 to 90 makes two changed places: one the rectangle now covers and one it
    // has left, where the picture must come back.
    pChanging->setX(90);
    ASSERT_TRUE(waitForFrame());

    const QImage frame = screen();
    const QRect whole(0, 0, 120, 80);
    // Inside the red square, which reaches from 5 to 14 both ways.
    EXPECT_EQ(frame.pixelColor(10, 10), QColor(Qt::red)) << "above the picture, outside the change";
    EXPECT_EQ(frame.pixelColor(92, 62), QColor(Qt::green));
    EXPECT_EQ(frame.pixelColor(102, 62), picture.at(whole, QPoint(102, 62))) << "where the rectangle was";
    // A point that neither rectangle has covered, where the first frame's picture must still
    // stand.
    EXPECT_EQ(frame.pixelColor(50, 40), picture.at(whole, QPoint(50, 40)));
}

// A new size stretches the picture anew; smoothing blends neighbouring pixels
// of the picture, and turning it off again shows them unblended.
TEST_F(StretchedImageTest, ANewSizeOrSmoothingDrawsThePictureAnew)
{
    const TStretchedPicture picture;
    show(QStringLiteral("StretchedImage { objectName: \"image\"; width: 120; height: 80; smooth: false;"
                        " source: root.source }"),
        picture);
    QQuickItem *pImage = item("image");
    ASSERT_NE(pImage, nullptr);
    // Tells whether every pixel of `target` is exactly the picture's, and stops at the first that
    // is not. QRect's right() and bottom() are the last pixels inside, hence the <= in both loops.
    const auto showsPictureOver = [&](const QRect &target) {
        const QImage frame = screen();
        for (int y = target.top(); y <= target.bottom(); ++y)
            for (int x = target.left(); x <= target.right(); ++x)
                if (frame.pixelColor(x, y) != picture.at(target, QPoint(x, y)))
                    return false;
        return true;
    };
    // Makes sure the first frame is right, so that a failure further down belongs to the change
    // made there.
    ASSERT_TRUE(showsPictureOver({ 0, 0, 120, 80 }));

    pImage->setSize(QSizeF(50, 30));
    ASSERT_TRUE(waitForFrame());
    EXPECT_TRUE(showsPictureOver({ 0, 0, 50, 30 }));
    // Outside the new 50 x 30 but inside the old size, so the window's colour must have been drawn
    // there again.
    EXPECT_EQ(screen().pixelColor(60, 40), WindowColor) << "where the larger picture was";

    // Only the smoothing changes and the size stays, so an item that redrew only for a new size
    // would fail the check below.
    pImage->setSmooth(true);
    ASSERT_TRUE(waitForFrame());
    EXPECT_FALSE(showsPictureOver({ 0, 0, 50, 30 })) << "smoothed, some pixels blend two of the picture's";

    // Must bring back the exact pixels, which shows that nothing of the smoothed drawing is kept.
    pImage->setSmooth(false);
    ASSERT_TRUE(waitForFrame());
    EXPECT_TRUE(showsPictureOver({ 0, 0, 50, 30 }));
}

// The start screen's 64 x 64 background stretched unsmoothed over windows of
// the sizes players use: the bands show, pixel for pixel, what Qt's own
// unsmoothed stretch of an Image shows.
class StretchedLikeAnImageTest : public StretchedImageTest, public ::testing::WithParamInterface<QSize> {
protected:
    // The window's first frame with the picture at `url` stretched over it by
    // an item of `type` (its other properties in `properties`).
    QImage frameOf(const QString &type, const QString &properties, const QString &url)
    {
        QQmlComponent component(&m_Engine);
        // The numbers fill the first two places, and the last arg() fills type, URL and properties
        // together, in that order. With empty `properties` the QML stays valid.
        component.setData(
            QStringLiteral("import QtQuick 2.15\nimport QtQuick.Window 2.15\n"
                           "import com.veltrak.qmlcomponents 1.0\n"
                           "Window { width: %1; height: %2; visible: true\n"
                           " %3 { anchors.fill: parent; smooth: false; source: \"%4\"; %5 } }\n")
                .arg(GetParam().width())
                .arg(GetParam().height())
                .arg(type, url, properties)
                .toUtf8(),
            QUrl());
        m_pWindow.reset(qobject_cast<QQuickWindow *>(component.create()));
        // Without a window or a frame the failure is recorded and an empty image returned. Its
        // size cannot match the parameter, so the caller's size checks stop the test before any
        // pixel is read.
        if (m_pWindow == nullptr || !waitForFrame()) {
            ADD_FAILURE() << type.toStdString() << ": " << component.errorString().toStdString();
            return {};
        }
        return screen();
    }
};

TEST_P(StretchedLikeAnImageTest, ShowsWhatAnUnsmoothedImageShows)
{
    QTemporaryDir directory;
    // Red tells the column and green the row, at most 4 * 63 = 252, so no two pixels are alike and
    // taking a neighbouring pixel by mistake shows up as a wrong colour.
    QImage picture(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixelColor(x, y, QColor(4 * x, 4 * y, 128));
    const QString path = directory.filePath(QStringLiteral("background.png"));
    ASSERT_TRUE(picture.save(path));
    // The path is absolute and brings the third slash of the URL with it.
    const QString url = QStringLiteral("file://") + path;

    // Qt's own Image sets the standard. Both frames come from windows of the same size and the
    // same file, so the type of the item is all that differs.
    const QImage image = frameOf(QStringLiteral("Image"), QStringLiteral("fillMode: Image.Stretch"), url);
    const QImage bands = frameOf(QStringLiteral("StretchedImage"), QString(), url);
    ASSERT_EQ(image.size(), GetParam());
    ASSERT_EQ(bands.size(), GetParam());
    int differing = 0;
    // No tolerance here: unsmoothed, each screen pixel is a copy of one picture pixel, and
    // choosing another at the edge of a band already counts.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (bands.pixel(x, y) != image.pixel(x, y) && ++differing <= 3)
                ADD_FAILURE() << "at " << x << "," << y << ": " << qPrintable(bands.pixelColor(x, y).name())
                              << " for " << qPrintable(image.pixelColor(x, y).name());
    EXPECT_EQ(differing, 0);
}

// The widths stretch 64 pixels both evenly, as 1280 / 64 = 20, and unevenly, as 1366 / 64 = 21.34,
// where the bands differ in width and rounding decides. At 40 x 30 the picture is shrunk, so some
// of its pixels are left out.
INSTANTIATE_TEST_SUITE_P(WindowSizes, StretchedLikeAnImageTest,
    ::testing::Values(QSize(1280, 800), QSize(1600, 1000), QSize(1366, 768), QSize(1920, 1080),
        QSize(801, 601), QSize(40, 30)),
    [](const ::testing::TestParamInfo<QSize> &size) {
        // Gives names such as 1280x800. Test names may hold only letters, digits and underscores,
        // so the two numbers are joined with an x.
        return std::to_string(size.param.width()) + "x" + std::to_string(size.param.height());
    });

// The item is still created and a frame still comes, but the window's colour must remain where the
// picture would be.
TEST_F(StretchedImageTest, APictureThatCannotBeReadDrawsNothing)
{
    // Passed because show() asks for a picture. The item names a file of its own and does not use
    // it.
    const TStretchedPicture picture;
    show(QStringLiteral(
             "StretchedImage { anchors.fill: parent; source: \"file:///nonexistent/picture.png\" }"),
        picture);
    const QImage frame = screen();
    EXPECT_EQ(frame.pixelColor(60, 40), WindowColor);
}

} // namespace
