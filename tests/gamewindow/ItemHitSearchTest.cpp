/*
 * Checks the search for the topmost item under a point of a QML scene, and an event filter that
 * reports clicks outside a watched item. The search tests share one scene of drop areas and go
 * through two helpers, one that looks for a class alone and one that also asks for a common key.
 * The click filter gets a window of its own and receives simulated mouse events through the
 * application.
 */
#include "gamewindow/frame/ItemHitSearch.h"

#include "FrameTestWindow.h"
#include "gamewindow/frame/TClickedOutsideEventFilter.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using dravo::gamewindow::findDropAreaAt;
using dravo::gamewindow::findItemAt;

// The C++ class behind QML's DropArea is private to Qt, so the search matches it by class name
// instead of by type.
const QString DropAreaClass = QStringLiteral("QQuickDropArea");
// Has to equal the keys written out in SceneQml, which cannot refer to this constant.
const QString ObjectKey = QStringLiteral("application/x-move-dravo-object");

// Drop areas in the arrangements the hit search must tell apart.
const QByteArray SceneQml = R"(
import QtQuick 2.15
Item {
    Item {
        DropArea { objectName: "firstOfEqualZ"; x: 0; y: 0; width: 50; height: 50; keys: ["application/x-move-dravo-object"] }
        DropArea { objectName: "laterOfEqualZ"; x: 0; y: 0; width: 50; height: 50; keys: ["application/x-move-dravo-object"] }
        DropArea { objectName: "higherZ"; x: 100; y: 0; width: 50; height: 50; z: 1; keys: ["application/x-move-dravo-object"] }
        DropArea { objectName: "lowerZLater"; x: 100; y: 0; width: 50; height: 50; keys: ["application/x-move-dravo-object"] }
    }
    Item {
        objectName: "clippedList"
        x: 200; y: 0; width: 50; height: 50; clip: true
        DropArea { objectName: "scrolledOut"; x: 0; y: 60; width: 50; height: 50 }
    }
    Item {
        objectName: "hiddenParent"
        visible: false
        DropArea { objectName: "belowHidden"; x: 0; y: 100; width: 50; height: 50 }
    }
    Item {
        enabled: false
        DropArea { objectName: "belowDisabled"; x: 100; y: 100; width: 50; height: 50 }
    }
    DropArea {
        objectName: "outerArea"
        x: 200; y: 100; width: 100; height: 100; keys: ["application/x-move-dravo-object"]
        DropArea { objectName: "innerWrongKey"; x: 0; y: 0; width: 50; height: 50; keys: ["application/x-spell"] }
        DropArea { objectName: "innerRightKey"; x: 50; y: 0; width: 50; height: 50; keys: ["text/plain", "application/x-move-dravo-object"] }
    }
}
)";

class ItemHitSearchTest : public ::testing::Test {
protected:
    QQuickItem *dropAreaAt(const QPointF &point, const QStringList &keys = { ObjectKey }) const
    {
        return findDropAreaAt(point, m_window.gameWindowItem()->childItems(), DropAreaClass, keys);
    }
    // Gives an empty name when nothing is hit. An item without an objectName would look the same,
    // so each drop area in the scene needs one.
    QString nameAt(const QPointF &point) const
    {
        QQuickItem *pItem = findItemAt(point, m_window.gameWindowItem()->childItems(), DropAreaClass);
        return pItem ? pItem->objectName() : QString();
    }

    TFrameTestWindow m_window { SceneQml };
};

TEST_F(ItemHitSearchTest, TheTopmostItemWinsByZThenBySiblingOrder)
{
    // Both areas cover the point with equal z, and the later sibling is painted on top. At the
    // next point the earlier sibling wins, because its z of 1 beats the other's 0.
    EXPECT_EQ(nameAt({ 10, 10 }), QStringLiteral("laterOfEqualZ"));
    EXPECT_EQ(nameAt({ 110, 10 }), QStringLiteral("higherZ"));
}

TEST_F(ItemHitSearchTest, ClippedInvisibleAndDisabledItemsAreNeverFound)
{
    // The list clips at y = 50 while its child spans y 60 to 110, so the point lies inside the
    // child but outside the visible part.
    EXPECT_EQ(nameAt({ 210, 70 }), QString()) << "scrolled out of its clipped list";
    // Here and in the next check the drop area itself is visible and enabled; the state of its
    // parent rules it out.
    EXPECT_EQ(nameAt({ 10, 110 }), QString()) << "below an invisible item";
    EXPECT_EQ(nameAt({ 110, 110 }), QString()) << "below a disabled item";
    EXPECT_EQ(findItemAt({ 10, 10 }, {}, DropAreaClass), nullptr);
}

TEST_F(ItemHitSearchTest, AChildIsFoundBeforeItsParent)
{
    // The outer area starts at (200, 100), so this point is (10, 10) inside it and hits the first
    // child. The next point is (10, 60), below both children, which are 50 high.
    EXPECT_EQ(nameAt({ 210, 110 }), QStringLiteral("innerWrongKey"));
    EXPECT_EQ(nameAt({ 210, 160 }), QStringLiteral("outerArea")) << "where no child lies";
}

TEST_F(ItemHitSearchTest, DropAreasFromBelowMustShareAKey)
{
    // The child without the key is passed over and its parent takes the drop.
    EXPECT_EQ(dropAreaAt({ 210, 110 })->objectName(), QStringLiteral("outerArea"));
    // This child lists two keys; sharing one of them is enough.
    EXPECT_EQ(dropAreaAt({ 260, 110 })->objectName(), QStringLiteral("innerRightKey"));
    // An empty key list lifts the condition, so the child passed over above is found again.
    EXPECT_EQ(dropAreaAt({ 210, 110 }, {})->objectName(), QStringLiteral("innerWrongKey"))
        << "no keys: any area";
}

TEST_F(ItemHitSearchTest, ClassNamesMatchThroughSuperClasses)
{
    QQuickItem *pArea = m_window.item("outerArea");
    EXPECT_TRUE(dravo::gamewindow::inheritsClassName(pArea, QStringLiteral("QQuickItem")));
    EXPECT_TRUE(dravo::gamewindow::inheritsClassName(pArea, QStringLiteral("QObject")));
    EXPECT_FALSE(dravo::gamewindow::inheritsClassName(pArea, QStringLiteral("QQuickRectangle")));
    // A null item gives false instead of being dereferenced.
    EXPECT_FALSE(dravo::gamewindow::inheritsClassName(nullptr, QStringLiteral("QObject")));
}

TEST(ClickedOutsideEventFilterTest, OnlyAClickOutsideTheWatchedItemIsReported)
{
    TFrameTestWindow window(R"(
import QtQuick 2.15
Item { Item { objectName: "widget"; x: 50; y: 50; width: 100; height: 40 } }
)");
    // The window has to be on screen before simulated clicks can be relied on to reach it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.window()));
    dravo::gamewindow::TClickedOutsideEventFilter filter;
    QSignalSpy outside(&filter, &dravo::gamewindow::TClickedOutsideEventFilter::clickedOutside);
    // Installed on the application, the filter sees the events of all its objects, so it is
    // removed at the end to keep it out of later tests.
    QCoreApplication::instance()->installEventFilter(&filter);

    QTest::mouseClick(window.window(), Qt::LeftButton, {}, QPoint(60, 60));
    EXPECT_EQ(outside.count(), 0) << "no watched item yet, and then a click on it";
    filter.setWatchedItem(window.item("widget"));
    // The widget spans x 50 to 150, so 149 is still inside and 151 below is outside.
    QTest::mouseClick(window.window(), Qt::LeftButton, {}, QPoint(149, 60));
    EXPECT_EQ(outside.count(), 0);
    QTest::mousePress(window.window(), Qt::LeftButton, {}, QPoint(151, 60));
    EXPECT_EQ(outside.count(), 1) << "one pixel right of the item, reported once";
    QTest::mouseRelease(window.window(), Qt::LeftButton, {}, QPoint(151, 60));
    // Press and release are reported separately, so one whole click outside gives two signals.
    EXPECT_EQ(outside.count(), 2);

    QCoreApplication::instance()->removeEventFilter(&filter);
}

} // namespace
