#include "gamewindow/cursor/GameActionCursor.h"

#include "gamewindow/cursor/TMouseCursorController.h"
#include "input/gameactions/ContainerGameActions.h"
#include "input/gameactions/CreatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionSimple.h"

#include <gtest/gtest.h>

namespace {

using dravo::gamewindow::getMouseCursorForGameAction;
using dravo::gamewindow::TMouseCursorController;
using dravo::input::IGameAction;

std::shared_ptr<IGameAction> ofType(int type)
{
    return std::make_shared<dravo::input::gameactions::TGameActionSimple>(type);
}

TEST(GameActionCursorTest, EachKindOfActionHasItsCursor)
{
    const struct {
        int type;
        int cursor;
    } rows[] = {
        { 3, TMouseCursorController::CURSOR_USE },
        { 8, TMouseCursorController::CURSOR_USE },
        { 21, TMouseCursorController::CURSOR_USE },
        { 22, TMouseCursorController::CURSOR_USE },
        { 9, TMouseCursorController::CURSOR_LOOK },
        { 10, TMouseCursorController::CURSOR_LOOK },
        { 12, TMouseCursorController::CURSOR_QUICK_LOOT },
        { 27, TMouseCursorController::CURSOR_OPEN },
        { 28, TMouseCursorController::CURSOR_OPEN },
        { 34, TMouseCursorController::CURSOR_ATTACK },
        { 35, TMouseCursorController::CURSOR_ATTACK },
        { 40, TMouseCursorController::CURSOR_CROSSHAIR },
        { 79, TMouseCursorController::CURSOR_CROSSHAIR },
        { 42, TMouseCursorController::CURSOR_WALK },
        { 165, TMouseCursorController::CURSOR_WALK },
        { 71, TMouseCursorController::CURSOR_TALK },
        // Neighbours of the ranges, and what no row names.
        { 2, TMouseCursorController::CURSOR_DEFAULT },
        { 11, TMouseCursorController::CURSOR_DEFAULT },
        { 36, TMouseCursorController::CURSOR_DEFAULT },
        { 38, TMouseCursorController::CURSOR_DEFAULT },
    };
    for (const auto &row : rows)
        EXPECT_EQ(getMouseCursorForGameAction(ofType(row.type)), row.cursor) << "type " << row.type;
}

TEST(GameActionCursorTest, ASmartClickShowsWhatItDoes)
{
    using dravo::input::TGameActionSmartClick;
    EXPECT_EQ(getMouseCursorForGameAction(std::make_shared<TGameActionSmartClick>(
                  std::make_shared<dravo::input::TGameActionCreature>(dravo::input::GAME_ACTION_ATTACK, 7))),
        TMouseCursorController::CURSOR_ATTACK);
    EXPECT_EQ(getMouseCursorForGameAction(std::make_shared<TGameActionSmartClick>(ofType(42))),
        TMouseCursorController::CURSOR_WALK);
    EXPECT_EQ(getMouseCursorForGameAction(std::make_shared<TGameActionSmartClick>(nullptr)),
        TMouseCursorController::CURSOR_DEFAULT);
    EXPECT_EQ(getMouseCursorForGameAction(nullptr), TMouseCursorController::CURSOR_DEFAULT)
        << "no action under the mouse";
}

} // namespace
