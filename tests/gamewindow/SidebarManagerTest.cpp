#include "SidebarTestWindow.h"
#include "gamewindow/sidebar/TSidebarController.h"
#include "gamewindow/sidebar/TSidebarManager.h"
#include "gamewindow/sidebar/TSidebarPanelControllerBase.h"
#include "support/Eventually.h"
#include "support/LogCapture.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using dravo::gamewindow::NoSidebar;
using dravo::gamewindow::TSidebarController;
using dravo::gamewindow::TSidebarID;
using dravo::gamewindow::TSidebarManager;
using dravo::gamewindow::TSidebarPanelControllerBase;
using dravo::gamewindow::TSidebarWidgetControllerBase;

class SidebarManagerTest : public ::testing::Test {
protected:
    std::unique_ptr<TTestSidebarWidget> makeWidget(int contentHeight = 38, int minContentHeight = 38)
    {
        auto pWidget = std::make_unique<TTestSidebarWidget>(m_window.rootItem(), m_window.engine());
        pWidget->widgetQuickItem()->setProperty("minContentHeight", minContentHeight);
        pWidget->widgetQuickItem()->setProperty(
            "widgetController", QVariant::fromValue<QObject *>(pWidget.get()));
        pWidget->widgetQuickItem()->setProperty("initialContentHeight", contentHeight);
        QMetaObject::invokeMethod(pWidget->widgetQuickItem(), "applyInitialContentHeight");
        return pWidget;
    }
    // Below the widgets there, one of 500 pixels of content that keeps its
    // whole height while they shrink for it, as a container window opens.
    std::unique_ptr<TTestSidebarWidget> addOneOpeningWhole()
    {
        auto pWidget = makeWidget(500, 38);
        pWidget->widgetQuickItem()->setProperty("openingHeight", 519);
        m_pManager->addWidgetToSidebar(0, pWidget.get());
        return pWidget;
    }
    std::vector<TSidebarID> openIds() const
    {
        std::vector<TSidebarID> ids;
        for (const auto &entry : m_pManager->sidebars())
            ids.push_back(entry.first);
        return ids;
    }
    TSidebarController *sidebar(TSidebarID id) const { return m_pManager->sidebars().at(id).get(); }

    TSidebarTestWindow m_window;
    std::unique_ptr<TSidebarManager> m_pManager =
        std::make_unique<TSidebarManager>(m_window.engine(), m_window.rootItem());
};

TEST_F(SidebarManagerTest, StartsWithOneRightSidebarThatCannotBeClosed)
{
    EXPECT_EQ(openIds(), std::vector<TSidebarID> { 0 });
    EXPECT_FALSE(m_pManager->canCloseRightSidebar());
    EXPECT_FALSE(m_pManager->canCloseLeftSidebar());
    EXPECT_EQ(m_window.rootItem()
                  ->findChild<QQuickItem *>(QStringLiteral("rightSidebarManager"))
                  ->property("controller")
                  .value<QObject *>(),
        m_pManager.get());

    m_pManager->onUnusedWidthChanged(175);
    EXPECT_FALSE(m_pManager->canOpenSidebar());
    QSignalSpy options(m_pManager.get(), &TSidebarManager::sidebarMangerOptionsChanged);
    m_pManager->onUnusedWidthChanged(176);
    EXPECT_TRUE(m_pManager->canOpenSidebar());
    m_pManager->onUnusedWidthChanged(176);
    EXPECT_EQ(options.count(), 1);

    m_pManager->closeSidebarClosestToGamewindow(QStringLiteral("right"));
    m_pManager->closeSidebarClosestToGamewindow(QStringLiteral("left"));
    EXPECT_EQ(openIds(), std::vector<TSidebarID> { 0 });
}

TEST_F(SidebarManagerTest, LeftSidebarsAreNumberedFromAHundredAndCloseFromTheMap)
{
    QSignalSpy numbers(m_pManager.get(), &TSidebarManager::numberOfSidebarsChanged);
    m_pManager->openAdditionalSidebar(QStringLiteral("left"));
    m_pManager->openAdditionalSidebar(QStringLiteral("left"));
    // Only the exact word names the left side.
    m_pManager->openAdditionalSidebar(QStringLiteral("Left"));
    EXPECT_EQ(openIds(), (std::vector<TSidebarID> { 0, 1, 100, 101 }));
    EXPECT_TRUE(m_pManager->canCloseLeftSidebar());
    m_pManager->closeSidebarClosestToGamewindow(QStringLiteral("left"));
    EXPECT_EQ(openIds(), (std::vector<TSidebarID> { 0, 1, 100 }));
    ASSERT_EQ(numbers.count(), 4);
    EXPECT_EQ(numbers.last().at(0).value<std::size_t>(), 3u);

    numbers.clear();
    m_pManager->setNumberOfSidebars(TSidebarManager::LeftSide, 0);
    m_pManager->setNumberOfSidebars(TSidebarManager::RightSide, 1);
    EXPECT_EQ(openIds(), std::vector<TSidebarID> { 0 });
    EXPECT_EQ(numbers.count(), 2);
    m_pManager->setNumberOfSidebars(TSidebarManager::RightSide, 1);
    EXPECT_EQ(numbers.count(), 2);
}

TEST_F(SidebarManagerTest, WidgetsGoWhereThereIsRoomElseToTheSidebarNearestTheMap)
{
    m_pManager->setNumberOfSidebars(TSidebarManager::RightSide, 3);
    // Sidebar 0 nearly full, sidebar 1 with 200 pixels left.
    auto pFull = makeWidget(600 - 19 - 30);
    m_pManager->addWidgetToSidebar(0, pFull.get());
    auto pHalf = makeWidget(600 - 19 - 200);
    m_pManager->addWidgetToSidebar(1, pHalf.get());
    // All the room the widgets leave counts, too little in sidebar 0 for a
    // widget of the smallest height.
    EXPECT_EVENTUALLY_EQ(sidebar(0)->remainingHeight(), 30);
    EXPECT_EVENTUALLY_EQ(sidebar(1)->remainingHeight(), 200);

    auto pSmall = makeWidget();
    m_pManager->addWidget(NoSidebar, pSmall.get());
    EXPECT_EQ(pSmall->parentSidebarId(), 1);

    // Nothing fits: the last right sidebar, or the last left one when there is one.
    auto pTall = makeWidget(650);
    m_pManager->addWidget(7, pTall.get());
    EXPECT_EQ(pTall->parentSidebarId(), 2);
    m_pManager->removeWidget(pTall.get());
    EXPECT_EQ(pTall->parentSidebarId(), NoSidebar);
    m_pManager->setNumberOfSidebars(TSidebarManager::LeftSide, 2);
    std::vector<std::unique_ptr<TTestSidebarWidget>> fillers;
    for (TSidebarID id : { 2, 100, 101 }) {
        fillers.push_back(makeWidget(600 - 19 - 10));
        m_pManager->addWidgetToSidebar(id, fillers.back().get());
    }
    EXPECT_EVENTUALLY_EQ(sidebar(101)->remainingHeight(), 10);
    m_pManager->addWidgetToSidebarWithRoom(pTall.get());
    EXPECT_EQ(pTall->parentSidebarId(), 101);

    // Width the game view leaves for another sidebar opens none: the player
    // opens sidebars, and one opened for a widget kept the map's room.
    m_pManager->removeWidget(pTall.get());
    m_pManager->onUnusedWidthChanged(176);
    m_pManager->addWidgetToSidebarWithRoom(pTall.get());
    EXPECT_EQ(pTall->parentSidebarId(), 101);
    EXPECT_EQ(openIds(), (std::vector<TSidebarID> { 0, 1, 2, 100, 101 }));
}

// A widget added to a full sidebar stays: it shrinks itself when that makes
// the room, else the widgets above it shrink down to their least heights;
// where that does not make the room they close, and the sidebar names them. One that opens at its initial
// height (a container window's first contents) goes below it only once the
// widgets above stand at their least heights.
TEST_F(SidebarManagerTest, AnAddedWidgetTakesTheRoomItNeedsFromTheWidgetsAboveIt)
{
    struct TCase {
        const char *name;
        int aboveContent, aboveMinContent, addedContent, addedMinContent;
        int aboveHeight, addedHeight; // 0: closed
        bool opensAtItsInitialHeight = false;
    };
    // The sidebar is 600 pixels high; each widget has a 19-pixel frame.
    for (const TCase &test : { TCase { "the added one shrinks itself", 300, 38, 350, 38, 319, 281 },
             TCase { "the one above shrinks", 300, 38, 400, 350, 231, 369 },
             TCase { "the one above closes, its least height too high", 300, 280, 400, 350, 0, 419 },
             TCase { "the one above closes, no room left", 300, 280, 570, 570, 0, 589 },
             TCase { "the one above shrinks for one opening whole", 300, 38, 350, 38, 231, 369, true },
             TCase { "the one above shrinks, then the opening one", 300, 280, 350, 38, 299, 301, true } }) {
        SCOPED_TRACE(test.name);
        auto pAbove = makeWidget(test.aboveContent, test.aboveMinContent);
        QObject::connect(pAbove.get(), &TSidebarWidgetControllerBase::widgetClosed, m_pManager.get(),
            [&] { m_pManager->removeWidget(pAbove.get()); });
        m_pManager->addWidgetToSidebar(0, pAbove.get());
        EXPECT_EVENTUALLY_EQ(sidebar(0)->remainingHeight(), 600 - 19 - test.aboveContent);
        pAbove->widgetQuickItem()->setProperty("title", QStringLiteral("Above"));
        auto pAdded = makeWidget(test.addedContent, test.addedMinContent);
        if (test.opensAtItsInitialHeight)
            pAdded->widgetQuickItem()->setProperty("openingHeight", 19 + test.addedContent);
        QSignalSpy addedClosed(pAdded.get(), &TSidebarWidgetControllerBase::widgetClosed);
        QSignalSpy named(m_pManager.get(), &TSidebarManager::widgetsClosedToMakeRoom);
        m_pManager->addWidgetToSidebar(0, pAdded.get());

        const auto height = [](TSidebarWidgetControllerBase &widget) {
            return widget.parentSidebarId() == NoSidebar
                ? 0
                : widget.widgetQuickItem()->property("currentHeight").toInt();
        };
        EXPECT_EVENTUALLY_EQ(height(*pAbove), test.aboveHeight);
        EXPECT_EVENTUALLY_EQ(height(*pAdded), test.addedHeight);
        QTest::qWait(20);
        EXPECT_EQ(height(*pAdded), test.addedHeight);
        EXPECT_EQ(addedClosed.count(), 0);
        ASSERT_EQ(named.count(), test.aboveHeight == 0 ? 1 : 0);
        if (test.aboveHeight == 0) {
            EXPECT_EQ(named.first().at(0).toStringList(), QStringList { QStringLiteral("Above") });
        }
        m_pManager->removeWidget(pAdded.get());
        m_pManager->removeWidget(pAbove.get());
    }
}

// The room missing beside a new widget is more than the lowest widget can
// free: the one above it closes, and the lowest, squeezed to its least
// height, stays, as closing it too would free room that nothing needs.
TEST_F(SidebarManagerTest, OnlyTheWidgetsThatCannotStayCloseForANewOne)
{
    // The sidebar is 600 pixels high; each widget has a 19-pixel frame.
    auto pTop = makeWidget(300, 280);
    auto pBottom = makeWidget(100, 38);
    for (TTestSidebarWidget *pWidget : { pTop.get(), pBottom.get() }) {
        QObject::connect(pWidget, &TSidebarWidgetControllerBase::widgetClosed, m_pManager.get(),
            [this, pWidget] { m_pManager->removeWidget(pWidget); });
        m_pManager->addWidgetToSidebar(0, pWidget);
    }
    pTop->widgetQuickItem()->setProperty("title", QStringLiteral("Top"));
    EXPECT_EVENTUALLY_EQ(sidebar(0)->remainingHeight(), 600 - 319 - 119);
    QSignalSpy named(m_pManager.get(), &TSidebarManager::widgetsClosedToMakeRoom);
    auto pAdded = makeWidget(330, 330);
    m_pManager->addWidgetToSidebar(0, pAdded.get());

    EXPECT_EVENTUALLY_EQ(pTop->parentSidebarId(), NoSidebar);
    QTest::qWait(20);
    EXPECT_EQ(pBottom->parentSidebarId(), 0);
    EXPECT_EQ(pBottom->widgetQuickItem()->property("currentHeight").toInt(), 57);
    EXPECT_EQ(pAdded->widgetQuickItem()->property("currentHeight").toInt(), 349);
    ASSERT_EQ(named.count(), 1);
    EXPECT_EQ(named.first().at(0).toStringList(), QStringList { QStringLiteral("Top") });
    m_pManager->removeWidget(pAdded.get());
    m_pManager->removeWidget(pBottom.get());
}

// Where even the widgets above a new one squeezed to their least heights
// leave it no room, the fewest of them that make it close, and of as many
// those that free the least, sparing one the player is using where as many
// others make the room; never a container window, which the player works
// from: the new widget stands at its least height beside it instead.
// Closing from the bottom up shut two small widgets where the one above them
// made the room alone, and the backpack where a list left too little.
TEST_F(SidebarManagerTest, TheFewestWidgetsThatMakeTheRoomCloseForANewOne)
{
    struct TWidget {
        const char *title;
        int height; // at its least height, with its frame
        bool container = false;
        bool inUse = false;
    };
    struct TCase {
        const char *name;
        std::vector<TWidget> above; // from the top
        int missing;
        QStringList closed;
    };
    // The sidebar is 600 pixels high; each widget has a 19-pixel frame.
    for (const TCase &test : { TCase { "one above makes the room the two below make together",
                                   { { "Tall", 120 }, { "Upper", 50 }, { "Lower", 60 } }, 100, { "Tall" } },
             TCase { "of two, those that free the least",
                 { { "Small", 52 }, { "Large", 90 }, { "Lowest", 49 } }, 100, { "Lowest", "Small" } },
             TCase { "the others rather than a container",
                 { { "Backpack", 150, true }, { "Upper", 60 }, { "Lower", 60 } }, 100, { "Lower", "Upper" } },
             TCase { "no container where the others leave too little",
                 { { "Backpack", 150, true }, { "List", 60 } }, 100, { "List" } },
             TCase { "of as many, those the player does not use",
                 { { "Small", 52, false, true }, { "Large", 90 }, { "Lowest", 49 } }, 100,
                 { "Large", "Lowest" } },
             TCase { "the one in use where it alone makes the room",
                 { { "Tall", 120, false, true }, { "Upper", 50 }, { "Lower", 60 } }, 100, { "Tall" } } }) {
        SCOPED_TRACE(test.name);
        std::vector<std::unique_ptr<TTestSidebarWidget>> above;
        int taken = 0;
        for (const TWidget &widget : test.above) {
            auto pWidget = makeWidget(widget.height - 19, widget.height - 19);
            TTestSidebarWidget *pShown = pWidget.get();
            QObject::connect(pShown, &TSidebarWidgetControllerBase::widgetClosed, m_pManager.get(),
                [this, pShown] { m_pManager->removeWidget(pShown); });
            pShown->widgetQuickItem()->setProperty("title", QLatin1String(widget.title));
            pShown->widgetQuickItem()->setProperty("closedLast", widget.container);
            pShown->widgetQuickItem()->setProperty("inUse", widget.inUse);
            m_pManager->addWidgetToSidebar(0, pShown);
            taken += widget.height;
            above.push_back(std::move(pWidget));
        }
        EXPECT_EVENTUALLY_EQ(sidebar(0)->remainingHeight(), 600 - taken);
        QSignalSpy named(m_pManager.get(), &TSidebarManager::widgetsClosedToMakeRoom);
        const int added = 600 - taken + test.missing;
        auto pAdded = makeWidget(added - 19, added - 19);
        m_pManager->addWidgetToSidebar(0, pAdded.get());

        ASSERT_TRUE(QTest::qWaitFor([&] { return named.count() == 1; }));
        QTest::qWait(20);
        EXPECT_EQ(named.count(), 1);
        QStringList closed = named.first().at(0).toStringList();
        closed.sort();
        EXPECT_EQ(closed.join(QStringLiteral(", ")).toStdString(),
            test.closed.join(QStringLiteral(", ")).toStdString());
        for (const auto &pWidget : above) {
            const QString title = pWidget->widgetQuickItem()->property("title").toString();
            EXPECT_EQ(pWidget->parentSidebarId() == NoSidebar, test.closed.contains(title))
                << title.toStdString();
        }
        EXPECT_EQ(pAdded->parentSidebarId(), 0);
        m_pManager->removeWidget(pAdded.get());
        for (const auto &pWidget : above)
            m_pManager->removeWidget(pWidget.get());
    }
}

// A widget comes as the widgets manager makes it, at its least height; put
// into a sidebar with room it takes its initial height, the largest of its
// initial, its least and the least it opens with, and the frame.
TEST_F(SidebarManagerTest, AnAddedWidgetTakesItsInitialHeightWhereThereIsRoom)
{
    struct TCase {
        const char *name;
        int initialContent, minContent;
        bool maximized;
        int heightBefore; // 0: as made
        int height, maximizedHeight;
        int leastInitialContent = 0; // 0: its least
    };
    for (const TCase &test : { TCase { "as made", 200, 38, true, 0, 219, 219 },
             TCase { "with its initial below its least", 20, 60, true, 0, 79, 79 },
             TCase { "opening with more than its least", 20, 36, true, 0, 77, 77, 58 },
             TCase { "taller than its initial height", 200, 38, true, 300, 300, 300 },
             TCase { "minimised", 20, 60, false, 0, 19, 79 } }) {
        SCOPED_TRACE(test.name);
        TTestSidebarWidget widget(m_window.rootItem(), m_window.engine());
        QQuickItem *pItem = widget.widgetQuickItem();
        pItem->setProperty("widgetController", QVariant::fromValue<QObject *>(&widget));
        pItem->setProperty("minContentHeight", test.minContent);
        if (test.leastInitialContent > 0)
            pItem->setProperty("leastInitialContentHeight", test.leastInitialContent);
        pItem->setProperty("initialContentHeight", test.initialContent);
        pItem->setProperty("maximized", test.maximized);
        if (test.heightBefore > 0)
            pItem->setProperty("currentHeight", test.heightBefore);

        m_pManager->addWidget(NoSidebar, &widget);
        ASSERT_EQ(widget.parentSidebarId(), 0);
        EXPECT_EVENTUALLY_EQ(qRound(pItem->height()), test.height);
        EXPECT_EVENTUALLY_EQ(sidebar(0)->remainingHeight(), 600 - test.height);
        QTest::qWait(20);
        EXPECT_EQ(pItem->property("currentHeight").toInt(), test.height);
        // Minimised and maximised again, it comes back to the height it took.
        pItem->setProperty("maximized", false);
        pItem->setProperty("maximized", true);
        EXPECT_EVENTUALLY_EQ(qRound(pItem->height()), test.maximizedHeight);
        m_pManager->removeWidget(&widget);
    }
}

// A widget's least height can grow after it was fitted in (a layout's
// implicit height is known only once it is laid out, as the trader's is):
// the widget grows to it and keeps its place, lowest as it is, and the one
// above makes the room.
TEST_F(SidebarManagerTest, AWidgetWhoseLeastHeightGrowsAfterItCameGrowsToItAndStays)
{
    auto pAbove = makeWidget(300, 38);
    m_pManager->addWidgetToSidebar(0, pAbove.get());
    EXPECT_EVENTUALLY_EQ(sidebar(0)->remainingHeight(), 600 - 19 - 300);
    auto pAdded = makeWidget(400, 8);
    QSignalSpy addedClosed(pAdded.get(), &TSidebarWidgetControllerBase::widgetClosed);
    m_pManager->addWidgetToSidebar(0, pAdded.get());
    QQuickItem *pAddedItem = pAdded->widgetQuickItem();
    EXPECT_EVENTUALLY_EQ(pAddedItem->property("currentHeight").toInt(), 281);

    pAddedItem->setProperty("minContentHeight", 350);
    EXPECT_EVENTUALLY_EQ(pAddedItem->property("currentHeight").toInt(), 369);
    EXPECT_EVENTUALLY_EQ(pAbove->widgetQuickItem()->property("currentHeight").toInt(), 231);
    QTest::qWait(20);
    EXPECT_EQ(pAddedItem->property("currentHeight").toInt(), 369);
    EXPECT_EQ(addedClosed.count(), 0);
    EXPECT_EQ(pAdded->parentSidebarId(), 0);
    m_pManager->removeWidget(pAdded.get());
    m_pManager->removeWidget(pAbove.get());
}

// A widget in place that takes its initial height again (a container window
// placed before its contents came) grows into the room left and no further:
// the widgets below it keep their heights and stay open.
TEST_F(SidebarManagerTest, AWidgetTakingItsInitialHeightAgainGrowsOnlyIntoTheRoomLeft)
{
    struct TCase {
        const char *name;
        int belowContent;
        int height, belowHeight;
    };
    // The sidebar is 600 pixels high; the widget grows from 57 to 319.
    for (const TCase &test :
        { TCase { "with room", 200, 319, 219 }, TCase { "in a full sidebar", 500, 600 - 519, 519 } }) {
        SCOPED_TRACE(test.name);
        auto pWidget = makeWidget(38, 38);
        m_pManager->addWidgetToSidebar(0, pWidget.get());
        auto pBelow = makeWidget(test.belowContent, 38);
        QSignalSpy belowClosed(pBelow.get(), &TSidebarWidgetControllerBase::widgetClosed);
        m_pManager->addWidgetToSidebar(0, pBelow.get());
        QQuickItem *pItem = pWidget->widgetQuickItem();
        EXPECT_EVENTUALLY_EQ(sidebar(0)->remainingHeight(), 600 - 57 - 19 - test.belowContent);

        pItem->setProperty("initialContentHeight", 300);
        QMetaObject::invokeMethod(pItem, "applyInitialHeightInSidebarAgain");
        EXPECT_EVENTUALLY_EQ(pItem->property("currentHeight").toInt(), test.height);
        QTest::qWait(20);
        EXPECT_EQ(pItem->property("currentHeight").toInt(), test.height);
        EXPECT_EQ(pBelow->widgetQuickItem()->property("currentHeight").toInt(), test.belowHeight);
        EXPECT_EQ(belowClosed.count(), 0);
        m_pManager->removeWidget(pBelow.get());
        m_pManager->removeWidget(pWidget.get());
    }
}

// A widget given more height than what it holds needs (a tracker of a few
// rows given a stored height, the skills before their rows came) stands as
// high as what it holds and follows it, up to the height it was given.
TEST_F(SidebarManagerTest, AWidgetStandsAsHighAsWhatItHoldsUpToTheHeightItWasGiven)
{
    // Given 300 pixels of content in a sidebar of 600.
    auto pWidget = makeWidget(300, 38);
    pWidget->setMaxContentHeight(100);
    m_pManager->addWidgetToSidebar(0, pWidget.get());
    QQuickItem *pItem = pWidget->widgetQuickItem();
    EXPECT_EVENTUALLY_EQ(pItem->property("currentHeight").toInt(), 119);
    EXPECT_EVENTUALLY_EQ(sidebar(0)->remainingHeight(), 600 - 119);

    struct TStep {
        const char *name;
        int heldContent;
        int height;
    };
    for (const TStep &step : { TStep { "holding more", 200, 219 },
             TStep { "holding more than it was given", 500, 319 }, TStep { "holding less", 50, 69 },
             TStep { "holding less than its least", 10, 57 }, TStep { "holding more again", 250, 269 } }) {
        SCOPED_TRACE(step.name);
        pWidget->setMaxContentHeight(step.heldContent);
        EXPECT_EVENTUALLY_EQ(pItem->property("currentHeight").toInt(), step.height);
        EXPECT_EVENTUALLY_EQ(sidebar(0)->remainingHeight(), 600 - step.height);
    }
    // Folded and unfolded, it stands as high as what it holds, not higher.
    pWidget->setMaxContentHeight(100);
    pWidget->minimizeWidget();
    EXPECT_EVENTUALLY_EQ(pItem->property("currentHeight").toInt(), 19);
    pWidget->maximizeWidget();
    EXPECT_EVENTUALLY_EQ(pItem->property("currentHeight").toInt(), 119);
    m_pManager->removeWidget(pWidget.get());
}

// Squeezed below what it holds for a widget that opened below it, a widget
// holding more takes no room from that one: it waits for the room the
// sidebar gives back once that one has left.
TEST_F(SidebarManagerTest, ASqueezedWidgetHoldingMoreTakesNoRoomFromTheOneItShrankFor)
{
    // It opens at its initial height where others can shrink, as a
    // container window does.
    auto pWidget = makeWidget(300, 38);
    pWidget->setMaxContentHeight(100);
    pWidget->widgetQuickItem()->setProperty("openingHeight", 319);
    m_pManager->addWidgetToSidebar(0, pWidget.get());
    QQuickItem *pItem = pWidget->widgetQuickItem();
    EXPECT_EVENTUALLY_EQ(pItem->property("currentHeight").toInt(), 119);
    const auto pBelow = addOneOpeningWhole();
    QQuickItem *pBelowItem = pBelow->widgetQuickItem();
    EXPECT_EVENTUALLY_EQ(pItem->property("currentHeight").toInt(), 81);
    EXPECT_EVENTUALLY_EQ(pBelowItem->property("currentHeight").toInt(), 519);

    pWidget->setMaxContentHeight(200);
    QTest::qWait(20);
    EXPECT_EQ(pItem->property("currentHeight").toInt(), 81);
    EXPECT_EQ(pBelowItem->property("currentHeight").toInt(), 519);
    m_pManager->removeWidget(pBelow.get());
    EXPECT_EVENTUALLY_EQ(pItem->property("currentHeight").toInt(), 119);
    m_pManager->removeWidget(pWidget.get());
}

// A widget squeezed for one that opened below it is given the size it keeps
// once more, as a save of its options is read back (a battle list's filter
// chosen): it stands where the sidebar has it. A size of its own it takes.
TEST_F(SidebarManagerTest, AWidgetGivenTheSizeItKeepsStandsWhereItsSidebarHasIt)
{
    auto pWidget = makeWidget(300, 38);
    m_pManager->addWidgetToSidebar(0, pWidget.get());
    QQuickItem *pItem = pWidget->widgetQuickItem();
    EXPECT_EVENTUALLY_EQ(pItem->property("currentHeight").toInt(), 319);
    const auto pBelow = addOneOpeningWhole();
    QQuickItem *pBelowItem = pBelow->widgetQuickItem();
    EXPECT_EVENTUALLY_EQ(pItem->property("currentHeight").toInt(), 81);

    pWidget->setInitialContentHeightAndMaximized(pWidget->maximizedContentHeight(), true);
    QTest::qWait(20);
    EXPECT_EQ(pItem->property("currentHeight").toInt(), 81);
    EXPECT_EQ(pBelowItem->property("currentHeight").toInt(), 519);

    pWidget->setInitialContentHeightAndMaximized(150, true);
    EXPECT_EVENTUALLY_EQ(pItem->property("currentHeight").toInt(), 169);
    EXPECT_EVENTUALLY_EQ(pBelowItem->property("currentHeight").toInt(), 600 - 169);
    m_pManager->removeWidget(pBelow.get());
    m_pManager->removeWidget(pWidget.get());
}

class TTestPanel : public TSidebarPanelControllerBase { };

// The room left follows the panes as widgets come and go, and working it out
// lets the layouts settle without the sidebar reporting a binding loop, as it
// did when the world was entered.
TEST_F(SidebarManagerTest, TheRoomLeftFollowsTheWidgetsWithoutABindingLoop)
{
    const TLogCapture log;
    EXPECT_EVENTUALLY_EQ(sidebar(0)->remainingHeight(), 600);
    // A panel above the widgets, which grows once it is in place as the
    // inventory does when the world's items arrive.
    TTestPanel panel;
    auto *pPanelItem = new QQuickItem;
    pPanelItem->setImplicitWidth(176);
    pPanelItem->setImplicitHeight(40);
    panel.attachPanelQuickItem(pPanelItem);
    m_pManager->addPanel(&panel);
    EXPECT_EVENTUALLY_EQ(sidebar(0)->remainingHeight(), 600 - 40);
    pPanelItem->setImplicitHeight(60);
    EXPECT_EVENTUALLY_EQ(sidebar(0)->remainingHeight(), 600 - 60);
    auto pWidget = makeWidget(100);
    m_pManager->addWidgetToSidebar(0, pWidget.get());
    EXPECT_EVENTUALLY_EQ(sidebar(0)->remainingHeight(), 600 - 60 - 19 - 100);
    auto pSecond = makeWidget(200);
    m_pManager->addWidgetToSidebar(0, pSecond.get());
    EXPECT_EVENTUALLY_EQ(sidebar(0)->remainingHeight(), 600 - 60 - 2 * 19 - 300);
    m_pManager->removeWidget(pWidget.get());
    EXPECT_EVENTUALLY_EQ(sidebar(0)->remainingHeight(), 600 - 60 - 19 - 200);
    m_pManager->removeWidget(pSecond.get());
    EXPECT_EVENTUALLY_EQ(sidebar(0)->remainingHeight(), 600 - 60);
    for (const QString &message : log.messages())
        EXPECT_FALSE(message.contains(QLatin1String("Binding loop"))) << message.toStdString();
}

TEST_F(SidebarManagerTest, AMoveToItsOwnSidebarPutsTheWidgetAtTheBottom)
{
    auto pFirst = makeWidget();
    auto pSecond = makeWidget();
    m_pManager->addWidget(0, pFirst.get());
    m_pManager->addWidget(0, pSecond.get());
    EXPECT_EQ(pFirst->widgetIdentifier(), 1);
    EXPECT_EQ(pSecond->widgetIdentifier(), 2);

    pFirst->onRequestMoveToSidebar(0);
    EXPECT_EQ(pFirst->widgetIdentifier(), 3);
    EXPECT_EQ(pFirst->parentSidebarId(), 0);

    // A sidebar that is not open takes nothing.
    pFirst->onRequestMoveToSidebar(5);
    EXPECT_EQ(pFirst->widgetIdentifier(), 3);
    QSignalSpy moves(pFirst.get(), &TSidebarWidgetControllerBase::widgetWantsToMoveToSidebar);
    pFirst->onRequestMoveToSidebar(-1);
    EXPECT_EQ(moves.count(), 0);
}

TEST_F(SidebarManagerTest, DuringADragEveryOtherSidebarTakesDrops)
{
    m_pManager->setNumberOfSidebars(TSidebarManager::RightSide, 2);
    m_pManager->setNumberOfSidebars(TSidebarManager::LeftSide, 1);
    QSignalSpy zeroChanged(sidebar(0), &TSidebarController::acceptsWidgetDropsChanged);
    QSignalSpy oneChanged(sidebar(1), &TSidebarController::acceptsWidgetDropsChanged);
    m_pManager->onWidgetDragChanged(1, true);
    EXPECT_TRUE(sidebar(0)->acceptsWidgetDrops());
    EXPECT_FALSE(sidebar(1)->acceptsWidgetDrops());
    EXPECT_TRUE(sidebar(100)->acceptsWidgetDrops());
    EXPECT_EQ(oneChanged.count(), 0);
    m_pManager->onWidgetDragChanged(1, false);
    for (TSidebarID id : { 0, 1, 100 })
        EXPECT_FALSE(sidebar(id)->acceptsWidgetDrops());
    EXPECT_EQ(zeroChanged.count(), 2);
}

TEST_F(SidebarManagerTest, AClosedSidebarReportsEachOfItsWidgetsClosedOnce)
{
    m_pManager->setNumberOfSidebars(TSidebarManager::RightSide, 2);
    auto pWidget = makeWidget();
    m_pManager->addWidget(1, pWidget.get());
    QSignalSpy closed(pWidget.get(), &TSidebarWidgetControllerBase::widgetClosed);
    m_pManager->closeSidebarClosestToGamewindow(QStringLiteral("right"));
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(pWidget->widgetQuickItem()->parentItem(), nullptr);
}

TEST_F(SidebarManagerTest, RemovingAWidgetOfAnotherSidebarChangesNothing)
{
    m_pManager->setNumberOfSidebars(TSidebarManager::RightSide, 2);
    auto pWidget = makeWidget();
    m_pManager->addWidget(1, pWidget.get());
    EXPECT_FALSE(sidebar(0)->removeWidget(pWidget.get()));
    EXPECT_EQ(pWidget->parentSidebarId(), 1);
    EXPECT_TRUE(sidebar(1)->removeWidget(pWidget.get()));
    EXPECT_EQ(pWidget->parentSidebarId(), NoSidebar);
}

TEST_F(SidebarManagerTest, LayoutChangesAreFoldedIntoOneSignal)
{
    QSignalSpy widgets(m_pManager.get(), &TSidebarManager::widgetConfigurationChanged);
    m_pManager->openAdditionalSidebar(QStringLiteral("right"));
    auto pWidget = makeWidget();
    m_pManager->addWidget(1, pWidget.get());
    emit pWidget->positionInSidebarChanged();
    ASSERT_TRUE(widgets.wait(1000));
    EXPECT_EQ(widgets.count(), 1);
    EXPECT_FALSE(widgets.wait(300));
}

TEST_F(SidebarManagerTest, PanelsStandInTheFirstSidebarInTheOrderOfTheirIdentifiers)
{
    QSignalSpy panels(m_pManager.get(), &TSidebarManager::panelConfigurationChanged);
    TTestPanel first;
    TTestPanel second;
    for (TTestPanel *pPanel : { &first, &second }) {
        pPanel->attachPanelQuickItem(new QQuickItem);
        m_pManager->addPanel(pPanel);
    }
    EXPECT_EQ(first.panelQuickItem()->property("identifier").toInt(), 1);
    EXPECT_EQ(second.panelQuickItem()->parentItem(), sidebar(0)->upperPane());
    m_pManager->renumberPanel(&first);
    EXPECT_EQ(first.panelQuickItem()->property("identifier").toInt(), 3);
    EXPECT_TRUE(panels.wait(1000));
}

TEST(SidebarPanelControllerBase, AnItemDestroyedFromOutsideIsForgotten)
{
    TTestPanel panel;
    auto *pItem = new QQuickItem;
    panel.attachPanelQuickItem(pItem);
    EXPECT_EQ(pItem->property("panelController").value<QObject *>(), &panel);
    delete pItem;
    EXPECT_EQ(panel.panelQuickItem(), nullptr);
    panel.detachPanelQuickItem();
}

} // namespace
