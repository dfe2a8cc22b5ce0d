// A creature's kill count on its stage bars, as the screen shows it: the
// count stays readable however far the bar beneath it is filled. The fill of
// a fully unlocked creature was drawn over the count and hid it.
#include "qmlcomponents/registration/QmlTypeRegistration.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

struct TProgressCase {
    const char *name;
    int currentKills;
    bool isFullyUnlocked;
};

void PrintTo(const TProgressCase &progress, std::ostream *pOut)
{
    *pOut << progress.name;
}

// Delegates of a repeater are items of the row, not its children as objects.
QQuickItem *findItem(QQuickItem *pItem, const QString &name)
{
    if (pItem->objectName() == name)
        return pItem;
    for (QQuickItem *pChild : pItem->childItems())
        if (QQuickItem *pFound = findItem(pChild, name))
            return pFound;
    return nullptr;
}

const TProgressCase ProgressCases[] = {
    { "no kill yet", 0, false },
    { "the middle stage filled past its centre", 4, false },
    { "fully unlocked, every bar full", 14, true },
};

class CreatureUnlockProgressTest : public testing::TestWithParam<TProgressCase> {
protected:
    CreatureUnlockProgressTest()
    {
        dravo::qmlcomponents::registerQmlTypes();
        QQuickWindow::setSceneGraphBackend(QStringLiteral("software"));
    }

    QQmlEngine m_Engine;
};

TEST_P(CreatureUnlockProgressTest, TheKillCountIsDrawnInTheTextColourOverTheBar)
{
    const TProgressCase &progress = GetParam();
    QQmlComponent component(&m_Engine);
    component.setData(QStringLiteral("import QtQuick 2.15\nimport QtQuick.Window 2.15\n"
                                     "import \"qrc:/qmlcomponents\"\n"
                                     "Window { width: 300; height: 30; visible: true; color: \"#202020\"\n"
                                     " CreatureUnlockProgress { y: 10; width: 300; currentKills: %1;"
                                     " killsForDetails1: 1; killsForDetails2: 5; killsForDetails3: 10;"
                                     " isFullyUnlocked: %2 }\n}\n")
                          .arg(progress.currentKills)
                          .arg(progress.isFullyUnlocked ? QStringLiteral("true") : QStringLiteral("false"))
                          .toUtf8(),
        QUrl());
    std::unique_ptr<QQuickWindow> pWindow(qobject_cast<QQuickWindow *>(component.create()));
    ASSERT_NE(pWindow, nullptr) << component.errorString().toStdString();
    QSignalSpy swapped(pWindow.get(), &QQuickWindow::frameSwapped);
    ASSERT_TRUE(swapped.wait(5000));

    QQuickItem *pBar = findItem(pWindow->contentItem(), QStringLiteral("creatureUnlockBar_1"));
    ASSERT_NE(pBar, nullptr);
    const QRect bar = pBar->mapRectToScene(QRectF(0, 0, pBar->width(), pBar->height())).toRect();
    const QImage frame = pWindow->screen()->grabWindow(pWindow->winId()).toImage();
    // The count is white inside its outline; neither fill nor background is.
    int textPixels = 0;
    for (int y = bar.top(); y <= bar.bottom(); ++y)
        for (int x = bar.left(); x <= bar.right(); ++x) {
            const QColor pixel = frame.pixelColor(x, y);
            if (pixel.red() > 200 && pixel.green() > 200 && pixel.blue() > 200)
                ++textPixels;
        }
    // A hidden count leaves a pixel or two of its top above the fill; one
    // digit shows about ten.
    EXPECT_GT(textPixels, 5) << "the count cannot be seen on the bar at " << bar.x() << "," << bar.y();
}

INSTANTIATE_TEST_SUITE_P(Stages, CreatureUnlockProgressTest, testing::ValuesIn(ProgressCases));

} // namespace
