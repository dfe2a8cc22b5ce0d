/*
 * These tests check how TMouseCursorController picks a cursor from the regions the mouse has
 * entered and from flags that override them. Regions are entered and left by slots,
 * setCursorForRegion gives a region its cursor, and chooseCursorID returns the resulting choice.
 * The later tests look at what a cursor id resolves to through getCursorEntry, first with system
 * shapes and then with an entry that has no frames.
 */
#include "config/clientoptions/TClientOptions.h"
#include "gamewindow/cursor/TMouseCursorController.h"
#include "shared/clock/TClockService.h"

#include <QGuiApplication>

#include <functional>
#include <gtest/gtest.h>

namespace {

using dravo::config::EClientOption;
using dravo::gamewindow::TMouseCursorController;
using Region = TMouseCursorController::EMouseCursorRegion;

class MouseCursorControllerTest : public ::testing::Test {
protected:
    std::shared_ptr<dravo::config::TClientOptions> m_pOptions =
        std::make_shared<dravo::config::TClientOptions>();
    // The controller takes the options declared above it, so this order of the members must stay.
    TMouseCursorController m_controller { m_pOptions, std::make_shared<::shared::TClockService>(0) };
};

TEST_F(MouseCursorControllerTest, TheInnermostRegionDecidesAndLeavingItRestoresTheOneBelow)
{
    m_controller.setCursorForRegion(
        TMouseCursorController::REGION_BATTLE_LIST, TMouseCursorController::CURSOR_ATTACK);
    m_controller.setCursorForRegion(
        TMouseCursorController::REGION_MAP_WINDOW, TMouseCursorController::CURSOR_WALK);
    // Assigning cursors to regions has no effect until one of them is entered.
    EXPECT_EQ(m_controller.chooseCursorID(), TMouseCursorController::CURSOR_DEFAULT);

    m_controller.onBattleListEntered();
    m_controller.onMapWindowEntered();
    EXPECT_EQ(m_controller.chooseCursorID(), TMouseCursorController::CURSOR_WALK);
    m_controller.onMapWindowExited();
    EXPECT_EQ(m_controller.chooseCursorID(), TMouseCursorController::CURSOR_ATTACK);

    m_controller.onMinimapEntered();
    // The region entered last decides even if it has no cursor of its own; the choice does not
    // fall through to the battle list's attack cursor.
    EXPECT_EQ(m_controller.chooseCursorID(), TMouseCursorController::CURSOR_DEFAULT)
        << "no cursor for the minimap";
    // The entered regions go from battle list, minimap to minimap, battle list, and the two exits
    // then empty them. Had the second entry been added as a duplicate, one battle list would
    // remain and the attack cursor would show.
    m_controller.onBattleListEntered();
    m_controller.onMinimapExited();
    m_controller.onBattleListExited();
    EXPECT_EQ(m_controller.chooseCursorID(), TMouseCursorController::CURSOR_DEFAULT)
        << "entering again moves the region, it does not add it twice";
}

TEST_F(MouseCursorControllerTest, FlagsOverRegionsInTheirOrder)
{
    m_controller.setCursorForRegion(
        TMouseCursorController::REGION_MAP_WINDOW, TMouseCursorController::CURSOR_LOOK);
    m_controller.onMapWindowEntered();
    struct Row {
        std::function<void()> set;
        int expected;
    };
    // The rows build on each other and must run in this order: no flag is taken back, so each new
    // one has to beat all those before it. After setDefaultCursor, leaving the no-drop container
    // brings back the map window's CURSOR_LOOK, which shows that the six flags no longer count.
    const std::vector<Row> rows = {
        { [&] { m_controller.setOpenContainer(true); }, TMouseCursorController::CURSOR_OPEN },
        { [&] { m_controller.setPointingHand(true); }, TMouseCursorController::CURSOR_POINTING_HAND },
        { [&] { m_controller.setResizeVertical(true); }, TMouseCursorController::CURSOR_RESIZE_VERTICAL },
        { [&] { m_controller.setResizeHorizontal(true); }, TMouseCursorController::CURSOR_RESIZE_HORIZONTAL },
        { [&] { m_controller.setLensHelp(true); }, TMouseCursorController::CURSOR_LENS_HELP },
        { [&] { m_controller.setDragOrTargetSelection(true); }, TMouseCursorController::CURSOR_CROSSHAIR },
        { [&] { m_controller.onContainerNoDropEntered(); }, TMouseCursorController::CURSOR_CROSSHAIR_REJECT },
        { [&] { m_controller.setDefaultCursor(); }, TMouseCursorController::CURSOR_DEFAULT },
        { [&] { m_controller.onContainerNoDropExited(); }, TMouseCursorController::CURSOR_LOOK },
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].set();
        EXPECT_EQ(m_controller.chooseCursorID(), rows[i].expected) << "row " << i;
    }
}

TEST_F(MouseCursorControllerTest, TheSystemCursorOptionUsesQtShapes)
{
    m_pOptions->setBoolOption(EClientOption::mouseSystemCursor, true);
    // The controller is told of the change directly, so the test need not wait for the options to
    // announce it.
    m_controller.onOptionsChanged();
    const std::vector<std::pair<int, Qt::CursorShape>> expected = { { 1, Qt::CrossCursor },
        { 2, Qt::ForbiddenCursor }, { 3, Qt::ArrowCursor }, { 5, Qt::WhatsThisCursor },
        { 12, Qt::ArrowCursor }, { 15, Qt::OpenHandCursor } };
    for (const auto &[cursorID, shape] : expected) {
        const auto &entry = m_controller.getCursorEntry(cursorID);
        // The size is asserted first because front() on an empty list is undefined.
        ASSERT_EQ(entry.frames.size(), 1u) << cursorID;
        EXPECT_EQ(entry.frames.front().shape(), shape) << cursorID;
        EXPECT_EQ(entry.frameRate, 0);
    }
}

TEST_F(MouseCursorControllerTest, AnEntryWithoutFramesKeepsTheCurrentCursor)
{
    // Without the graphics resources the animated strips have no frames.
    m_controller.setCursorForRegion(
        TMouseCursorController::REGION_MAP_WINDOW, TMouseCursorController::CURSOR_WALK);
    ASSERT_TRUE(m_controller.getCursorEntry(TMouseCursorController::CURSOR_WALK).frames.empty());
    // A shape that the walk cursor could not supply is put on Qt's stack of override cursors, so
    // any replacement by the controller would be visible.
    QGuiApplication::setOverrideCursor(QCursor(Qt::IBeamCursor));
    m_controller.onMapWindowEntered();
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::IBeamCursor);
    // The override cursor belongs to the whole application, so it is taken off again before other
    // tests run.
    QGuiApplication::restoreOverrideCursor();
}

} // namespace
