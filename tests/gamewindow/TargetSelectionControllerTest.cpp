/*
 * Runs target selections with simulated mouse and key events in a real window and checks who
 * receives them. The fixture loads a scene of two overlapping targets above a click counter, hands
 * the start action to the controller and collects the types of the actions it publishes. A test
 * starts a selection, sends input and then compares the targets' recorded coordinates, the counter
 * and the published list. The end action need not have arrived when the simulated input returns,
 * so the tests wait for it before they compare.
 */
#include "FrameTestWindow.h"
#include "gamewindow/targetselection/TTargetSelectionController.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/InterfaceGameActions.h"

#include <QSignalSpy>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using dravo::gamewindow::TTargetSelectionController;

// A map pane with a container slot above it; both are target areas (here
// rectangles that carry the target signal), and a mouse area below them counts
// the clicks that get through.
const QByteArray TargetSelectionWindowQml = R"(
import QtQuick 2.15
Item {
    MouseArea {
        objectName: "clicks"
        property int presses: 0
        property int releases: 0
        anchors.fill: parent
        onPressed: presses++
        onReleased: releases++
    }
    component Target: Rectangle {
        property var selections: []
        signal targetSelected(int MouseX, int MouseY)
        onTargetSelected: selections = selections.concat([MouseX + "," + MouseY])
    }
    Target { objectName: "map"; x: 0; y: 0; width: 200; height: 200 }
    Target { objectName: "slot"; x: 50; y: 50; width: 40; height: 40 }
}
)";

class TargetSelectionControllerTest : public ::testing::Test {
protected:
    TargetSelectionControllerTest()
    {
        // The simulated input needs a window that is on screen, so the fixture waits for that
        // before a test sends its first event.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_window.window()));
        // The list keeps order and repeats, so an end that was published twice does not equal the
        // expected list of one.
        QObject::connect(&m_controller, &TTargetSelectionController::publishGameAction,
            [this](auto pAction) { m_published.push_back(pAction->getActionType()); });
    }

    // The signals a target received, in order, each as "x,y".
    QStringList selections(const char *target) const
    {
        return m_window.item(target)->property("selections").toStringList();
    }
    // The argument is the name of a counter, presses or releases, of the mouse area that lies
    // beneath both targets.
    int clicks(const char *what) const { return m_window.item("clicks")->property(what).toInt(); }
    void start()
    {
        // The selection is started through the game action and not by a direct call, so the
        // handling of the action is tested along with it.
        m_controller.handleGameAction(std::make_shared<dravo::input::TGameActionStartTargetSelection>());
    }

    // The window has to stay above the controller: members are built in the order of their
    // declaration, and the controller takes the window's item.
    TFrameTestWindow m_window { TargetSelectionWindowQml };
    // The last argument names the class that counts as a target area. QQuickRectangle is the C++
    // class behind QML's Rectangle, which lets plain rectangles stand in as targets.
    TTargetSelectionController m_controller { m_window.gameWindowItem(), nullptr,
        QStringLiteral("QQuickRectangle") };
    dravo::input::TGameActionTypes m_published {};
};

TEST_F(TargetSelectionControllerTest, ALeftClickSelectsTheTopmostTargetAndThenEnds)
{
    start();
    QTest::mouseMove(m_window.window(), QPoint(60, 70));
    QTest::mouseClick(m_window.window(), Qt::LeftButton, {}, QPoint(60, 70));

    // The slot begins at 50,50, so the click at 60,70 arrives as 10,20. The same point also lies
    // within the map, which must stay silent.
    EXPECT_EQ(selections("slot"), QStringList { "10,20" })
        << "the slot above the map, in its own coordinates";
    EXPECT_TRUE(selections("map").isEmpty());
    EXPECT_EQ(clicks("presses"), 0) << "clicks do not reach the game during a selection";
    EXPECT_EQ(clicks("releases"), 0);
    EXPECT_TRUE(eventually([&] {
        return m_published ==
            dravo::input::TGameActionTypes { dravo::input::EGameActionType::TargetSelectionEnded };
    }));
    // Comparing once more after the wait makes a failure print the list that was found instead of
    // a mere false.
    EXPECT_EQ(
        m_published, dravo::input::TGameActionTypes { dravo::input::EGameActionType::TargetSelectionEnded });
    EXPECT_FALSE(m_controller.isSelecting());

    QTest::mouseClick(m_window.window(), Qt::LeftButton, {}, QPoint(60, 70));
    EXPECT_EQ(clicks("presses"), 1) << "after the end clicks work again";
}

TEST_F(TargetSelectionControllerTest, OtherButtonsAndEscapeEndWithoutTarget)
{
    // Each entry performs one input that ends a selection without choosing a target.
    const std::vector<std::function<void(QWindow *)>> enders = {
        [](QWindow *pWindow) { QTest::mouseClick(pWindow, Qt::RightButton, {}, QPoint(150, 150)); },
        [](QWindow *pWindow) { QTest::keyClick(pWindow, Qt::Key_Escape); },
    };
    for (std::size_t i = 0; i < enders.size(); ++i) {
        // The list is emptied for each round, so every ender has to publish exactly one end of its
        // own.
        m_published.clear();
        start();
        enders[i](m_window.window());
        EXPECT_TRUE(eventually([&] {
            return m_published ==
                dravo::input::TGameActionTypes { dravo::input::EGameActionType::TargetSelectionEnded };
        }));
        EXPECT_EQ(m_published,
            dravo::input::TGameActionTypes { dravo::input::EGameActionType::TargetSelectionEnded });
        // The right click at 150,150 lies within the map, so an empty list shows that the button
        // decided and not the position.
        EXPECT_TRUE(selections("map").isEmpty()) << "ender " << i;
        EXPECT_EQ(clicks("releases"), 0);
    }
}

TEST_F(TargetSelectionControllerTest, TheReleaseOfAPressUnderWayPassesAndStillSelects)
{
    // A hotkey starts the selection while the left button is held.
    QTest::mousePress(m_window.window(), Qt::LeftButton, {}, QPoint(150, 150));
    EXPECT_EQ(clicks("presses"), 1);
    // The selection starts between press and release. The mouse area has already taken the press,
    // and without the matching release it would stay pressed.
    m_controller.startTargetSelection();
    QTest::mouseRelease(m_window.window(), Qt::LeftButton, {}, QPoint(150, 150));

    EXPECT_EQ(clicks("releases"), 1) << "the press that was under way gets its release";
    // The map begins at 0,0, so its own coordinates equal those of the window.
    EXPECT_EQ(selections("map"), QStringList { "150,150" });
    EXPECT_TRUE(eventually([&] {
        return m_published ==
            dravo::input::TGameActionTypes { dravo::input::EGameActionType::TargetSelectionEnded };
    }));
    EXPECT_EQ(
        m_published, dravo::input::TGameActionTypes { dravo::input::EGameActionType::TargetSelectionEnded });
}

TEST_F(TargetSelectionControllerTest, TheTargetIsSelectedBeforeTheEndIsPublished)
{
    std::vector<std::string> order;
    // The signal is declared in QML and has no C++ member to point to, hence the spy's string
    // form.
    QSignalSpy selected(m_window.item("map"), SIGNAL(targetSelected(int, int)));
    // The spy's count is read at the moment the action arrives: 1 means that the target signal
    // came first, 0 that it did not.
    QObject::connect(&m_controller, &TTargetSelectionController::publishGameAction,
        [&](auto) { order.push_back(selected.count() == 1 ? "end after target" : "end before target"); });

    start();
    // The point 150,20 lies in the map but outside the slot, which covers 50 to 90 in both
    // directions.
    QTest::mouseMove(m_window.window(), QPoint(150, 20));
    QTest::mouseClick(m_window.window(), Qt::LeftButton, {}, QPoint(150, 20));
    EXPECT_TRUE(eventually([&] { return order == std::vector<std::string> { "end after target" }; }));
    EXPECT_EQ(order, std::vector<std::string> { "end after target" });
}

} // namespace
