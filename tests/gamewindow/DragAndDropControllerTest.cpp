/*
 * Drives an object drag with synthetic mouse and key events and checks what the drop areas, the
 * drag icon and the controller report. The fixture owns a window built from the inline QML and a
 * controller on its game window item; each drag starts with a real left press followed by the
 * controller's startDrag. Cursor moves then reach the areas, which append to their own logs, and
 * the tests compare those logs with the controller's state. The last two tests use no fixture: one
 * sends presses to a drag area component, the other calls the function that describes the drag
 * icon directly.
 */
#include "FrameTestWindow.h"
#include "appearances/types/TAppearanceType.h"
#include "gamewindow/draganddrop/DragIconDescription.h"
#include "gamewindow/draganddrop/TDragAndDropController.h"
#include "input/gameactioncontexts/TDecoItemKitObjectApperanceTypeGameActionContext.h"
#include "input/gameactioncontexts/TLiquidObjectApperanceTypeGameActionContext.h"
#include "input/gameactioncontexts/TLocationUnknownContext.h"
#include "input/gameactioncontexts/TUpgradeableObjectApperanceTypeGameActionContext.h"
#include "input/gameactions/ObjectGameActions.h"

#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using dravo::gamewindow::TDragAndDropController;

// Two object drop areas, one that takes only action-bar buttons, and the drag
// icon. Each area counts what reaches it in the order it came.
const QByteArray GameWindowQml = R"(
import QtQuick 2.15
Item {
    component Target: DropArea {
        property var log: []
        keys: ["application/x-move-dravo-object"]
        width: 100; height: 100
        onEntered: log = log.concat(["enter"])
        onPositionChanged: log = log.concat(["move"])
        onExited: log = log.concat(["leave"])
        onDropped: log = log.concat(["drop " + drop.x + "," + drop.y])
    }
    Item {
        anchors.fill: parent
        Target { objectName: "first"; x: 0; y: 0 }
        Target { objectName: "second"; x: 150; y: 0 }
        Target { objectName: "buttons"; x: 0; y: 150; keys: ["application/x-dravo-action-button"] }
    }
    Item { objectName: "dragApperanceInstanceIcon"; visible: false; width: 32; height: 32
        property int typeid: -1; property int cumulativeCount: -1 }
}
)";

// Every test gets a fresh window and controller, so neither a log nor a pending move carries over
// between tests. Within one test the logs keep growing unless they are reset by hand.
class DragAndDropControllerTest : public ::testing::Test {
protected:
    // Waits until the window is on screen before a test sends its first event, since the cursor
    // positions only mean something once the window is shown.
    DragAndDropControllerTest() { EXPECT_TRUE(QTest::qWaitForWindowExposed(m_window.window())); }

    // Reads the QML list through the property system. The name must be one of the object names in
    // the inline QML, because the found item is dereferenced directly.
    QStringList log(const char *area) const { return m_window.item(area)->property("log").toStringList(); }
    void move(const QPoint &point, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseMove(m_window.window(), point);
        Q_UNUSED(modifiers)
    }
    // Returns the very move that was handed to the controller, so a test can check that
    // takeDragSource gives back the same pointer and not just an equal one.
    std::shared_ptr<dravo::input::IGameAction> startDrag()
    {
        auto pMove = std::make_shared<dravo::input::TGameActionMoveObject>(
            std::make_shared<dravo::input::TLocationUnknownContext>(), nullptr, 1, nullptr);
        // The press comes before startDrag so that the left button is really down during the drag.
        // The point 300,250 lies outside all three areas, whose right edges are at 100, 250 and
        // 100, so no log has an entry before the first move.
        QTest::mousePress(m_window.window(), Qt::LeftButton, {}, QPoint(300, 250));
        m_controller.startDrag(pMove, nullptr);
        return pMove;
    }

    // Declared before the controller, which takes the game window item in its initializer.
    // Destruction runs the other way round, so the item outlives the controller.
    TFrameTestWindow m_window { GameWindowQml };
    TDragAndDropController m_controller { m_window.gameWindowItem(), nullptr };
};

// The path is two points in the first area, then two in the second, then a release there. The
// first area must hear a leave although no drop follows, and the second must get exactly one drop.
TEST_F(DragAndDropControllerTest, AreasHearTheCursorComeMoveAndLeaveAndTheLastOneGetsOneDrop)
{
    const auto pMove = startDrag();
    EXPECT_TRUE(m_window.item("dragApperanceInstanceIcon")->isVisible());
    move({ 20, 20 });
    move({ 30, 30 });
    move({ 170, 20 });
    move({ 180, 40 });
    // Shift is held only at the release, so the later check of dropModifiers shows that the
    // modifiers come from the release and not from the start of the drag.
    QTest::mouseRelease(m_window.window(), Qt::LeftButton, Qt::ShiftModifier, QPoint(180, 40));

    // Waits for the size only; the full comparison below then prints the whole log if an entry
    // differs.
    EXPECT_TRUE(eventually([&] { return log("second").size() == 4; }));
    EXPECT_EQ(log("second").size(), 4);
    EXPECT_EQ(log("first"), (QStringList { "enter", "move", "leave" }));
    // Entering adds no move, as the first area's log shows, so the second move entry belongs to
    // the release, ahead of the drop. The drop position is local to the area: 180 - 150 = 30 and
    // 40 - 0 = 40.
    EXPECT_EQ(log("second"), (QStringList { "enter", "move", "move", "drop 30,40" }));
    EXPECT_FALSE(m_controller.isDragging());
    EXPECT_FALSE(m_window.item("dragApperanceInstanceIcon")->isVisible());
    EXPECT_EQ(m_controller.dropModifiers(), Qt::ShiftModifier);
    EXPECT_EQ(m_controller.takeDragSource(), pMove);
    EXPECT_EQ(m_controller.takeDragSource(), nullptr) << "a drop takes the move once";
}

TEST_F(DragAndDropControllerTest, AReleaseOverNoAreaEndsTheDragAndClearsTheMove)
{
    startDrag();
    move({ 20, 20 });
    // Jumps from the first area to x = 300, beyond the second area's right edge at 250. The first
    // area hears the leave at this step, and the release then has no area to drop on.
    move({ 300, 20 });
    QTest::mouseRelease(m_window.window(), Qt::LeftButton, {}, QPoint(300, 20));
    EXPECT_TRUE(eventually([&] { return log("first") == (QStringList { "enter", "leave" }); }));
    EXPECT_EQ(log("first"), (QStringList { "enter", "leave" }));
    EXPECT_FALSE(m_controller.isDragging());
    EXPECT_EQ(m_controller.takeDragSource(), nullptr);
}

// Runs three ways to cancel through the same steps. Each time the area under the cursor must hear
// a leave and no drop, and both the drag and its icon must be gone.
TEST_F(DragAndDropControllerTest, EscapeAnotherButtonOrAPressEndTheDragWithoutDrop)
{
    const std::vector<std::function<void(QWindow *)>> enders = {
        [](QWindow *pWindow) { QTest::keyClick(pWindow, Qt::Key_Escape); },
        [](QWindow *pWindow) { QTest::mouseClick(pWindow, Qt::RightButton, {}, QPoint(20, 20)); },
        [](QWindow *pWindow) { QTest::mousePress(pWindow, Qt::MiddleButton, {}, QPoint(20, 20)); },
    };
    for (std::size_t i = 0; i < enders.size(); ++i) {
        // Empties the log left by the previous round; otherwise the exact comparison would fail
        // from the second round on.
        m_window.item("first")->setProperty("log", QStringList());
        startDrag();
        move({ 20, 20 });
        enders[i](m_window.window());
        EXPECT_TRUE(eventually([&] { return log("first") == (QStringList { "enter", "leave" }); }));
        EXPECT_EQ(log("first"), (QStringList { "enter", "leave" }));
        EXPECT_FALSE(m_controller.isDragging()) << "ender " << i;
        EXPECT_FALSE(m_window.item("dragApperanceInstanceIcon")->isVisible());
        // The left button from startDrag is still down, and so is the middle one after the third
        // ender. Letting both go gives the next round a clean start and shows that a late release
        // on the area adds no drop to the log.
        QTest::mouseRelease(m_window.window(), Qt::LeftButton, {}, QPoint(20, 20));
        QTest::mouseRelease(m_window.window(), Qt::MiddleButton, {}, QPoint(20, 20));
        EXPECT_EQ(log("first"), (QStringList { "enter", "leave" }));
    }
}

TEST_F(DragAndDropControllerTest, AreasWithoutTheObjectKeyHearNothing)
{
    startDrag();
    // This point is inside the button area, which spans y 150 to 250, so its silence comes from
    // the different key and not from a miss.
    move({ 20, 170 });
    QTest::mouseRelease(m_window.window(), Qt::LeftButton, {}, QPoint(20, 170));
    // Delivers whatever is still queued first, so that the empty log is not just the result of
    // looking too early.
    QCoreApplication::processEvents();
    EXPECT_TRUE(log("buttons").isEmpty());
    EXPECT_EQ(m_controller.takeDragSource(), nullptr);
}

TEST_F(DragAndDropControllerTest, WithoutAFactoryTheIconShowsNoObject)
{
    startDrag();
    QQuickItem *pIcon = m_window.item("dragApperanceInstanceIcon");
    // Both properties start at -1 in the QML, so 0 and 1 can only be there because the drag wrote
    // them.
    EXPECT_EQ(pIcon->property("typeid").toInt(), 0);
    EXPECT_EQ(pIcon->property("cumulativeCount").toInt(), 1);
    // Ends the drag before the fixture is torn down.
    QTest::keyClick(m_window.window(), Qt::Key_Escape);
}

// The distance is measured along the straight line, not per axis: 3,3 has the same step on each
// axis as the 3,0 click, yet its 4.2 pixels make a drag.
TEST(ObjectDragAreaTest, ThreePixelsAreAClickAndFourADrag)
{
    TFrameTestWindow window(R"(
import QtQuick 2.15
import "qrc:/qmlcomponents"
Item {
    DravoObjectDragArea {
        objectName: "slot"
        property int clicks: 0
        property int drags: 0
        x: 50; y: 50; width: 64; height: 64
        onObjectClicked: clicks++
        onObjectDragStarted: drags++
    }
}
)");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.window()));
    struct Case {
        QPoint offset;
        int clicks;
        int drags;
    };
    const std::vector<Case> cases = {
        { { 3, 0 }, 1, 0 }, { { 0, -3 }, 1, 0 }, { { 2, 2 }, 1, 0 }, // 2.8 px
        { { 4, 0 }, 0, 1 }, { { 3, 3 }, 0, 1 }, // 4.2 px
        { { 20, 30 }, 0, 1 }, // far: still one drag for the press
    };
    QQuickItem *pSlot = window.item("slot");
    // The slot spans 50 to 114 on both axes, so even the farthest release, at 100,110, is still
    // inside it.
    const QPoint press(80, 80);
    for (const Case &c : cases) {
        pSlot->setProperty("clicks", 0);
        pSlot->setProperty("drags", 0);
        QTest::mousePress(window.window(), Qt::LeftButton, {}, press);
        // Moves in two steps. For the far case the half way point 10,15 is already about 18 pixels
        // away and starts the drag, so the second step checks that the same press does not start
        // another.
        QTest::mouseMove(window.window(), press + c.offset / 2);
        QTest::mouseMove(window.window(), press + c.offset);
        QTest::mouseRelease(window.window(), Qt::LeftButton, {}, press + c.offset);
        EXPECT_EQ(pSlot->property("clicks").toInt(), c.clicks) << c.offset.x() << "," << c.offset.y();
        EXPECT_EQ(pSlot->property("drags").toInt(), c.drags) << c.offset.x() << "," << c.offset.y();
    }
}

// Checks which kind wins when the action context and the appearance type both have a say, and
// which numbers the description takes from the context.
TEST(DragIconDescriptionTest, TheIconShowsOnePieceTheLiquidTheTierOrTheKitsObject)
{
    using dravo::appearances::TObjectAppearanceInstanceTypeID;
    using namespace dravo::input;
    dravo::appearances::TAppearanceType plain;
    dravo::appearances::TAppearanceType cumulative;
    cumulative.m_IsCumulative = true;
    dravo::appearances::TAppearanceType kit;
    kit.m_IsDecoItemKit = true;

    const auto pile =
        dravo::gamewindow::describeDragIcon(TObjectApperanceTypeGameActionContext(3031), cumulative);
    EXPECT_EQ(pile.m_Kind, TObjectAppearanceInstanceTypeID::KIND_CUMULATIVE);
    EXPECT_EQ(pile.m_Count, 1);
    EXPECT_EQ(pile.m_TypeID, 3031);

    // Uses the cumulative type on purpose: both the liquid and the pile would fit, and the liquid
    // in the context decides.
    const auto flask =
        dravo::gamewindow::describeDragIcon(TLiquidObjectApperanceTypeGameActionContext(2874, 5), cumulative);
    EXPECT_EQ(flask.m_Kind, TObjectAppearanceInstanceTypeID::KIND_LIQUID) << "the liquid before the pile";
    EXPECT_EQ(flask.m_LiquidType, 5);

    const auto tiered =
        dravo::gamewindow::describeDragIcon(TUpgradeableObjectApperanceTypeGameActionContext(3000, 2), plain);
    EXPECT_EQ(tiered.m_Kind, TObjectAppearanceInstanceTypeID::KIND_UPGRADEABLE);
    EXPECT_EQ(tiered.m_Tier, 2);

    // The context carries the kit's own type 23398 and the object inside, 2600. The icon shows the
    // object, so 2600 ends up in both the type and the decoration field.
    const auto packed = dravo::gamewindow::describeDragIcon(
        TDecoItemKitObjectApperanceTypeGameActionContext(23398, 2600), kit);
    EXPECT_EQ(packed.m_Kind, TObjectAppearanceInstanceTypeID::KIND_DECO_ITEM_KIT);
    EXPECT_EQ(packed.m_TypeID, 2600);
    EXPECT_EQ(packed.m_DecorationObjectID, 2600);

    EXPECT_EQ(dravo::gamewindow::describeDragIcon(TObjectApperanceTypeGameActionContext(100), plain).m_Kind,
        TObjectAppearanceInstanceTypeID::KIND_PLAIN);
}

} // namespace
