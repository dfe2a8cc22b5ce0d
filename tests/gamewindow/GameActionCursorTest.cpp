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
using namespace dravo::input;

std::shared_ptr<IGameAction> ofType(EGameActionType type)
{
    return std::make_shared<dravo::input::gameactions::TGameActionSimple>(type);
}

TEST(GameActionCursorTest, EachKindOfActionHasItsCursor)
{
    const struct {
        EGameActionType type;
        int cursor;
    } rows[] = {
        { GAME_ACTION_USE, TMouseCursorController::CURSOR_USE },
        { GAME_ACTION_TRY_TO_EQUIP, TMouseCursorController::CURSOR_USE },
        { GAME_ACTION_WRAP, TMouseCursorController::CURSOR_USE },
        { GAME_ACTION_UNWRAP, TMouseCursorController::CURSOR_USE },
        { GAME_ACTION_LOOK, TMouseCursorController::CURSOR_LOOK },
        { GAME_ACTION_LOOK_AT_CREATURE, TMouseCursorController::CURSOR_LOOK },
        { GAME_ACTION_QUICK_LOOT, TMouseCursorController::CURSOR_QUICK_LOOT },
        { GAME_ACTION_OPEN, TMouseCursorController::CURSOR_OPEN },
        { GAME_ACTION_OPEN_IN_NEW_WINDOW, TMouseCursorController::CURSOR_OPEN },
        { GAME_ACTION_ATTACK, TMouseCursorController::CURSOR_ATTACK },
        { GAME_ACTION_STOP_ATTACK, TMouseCursorController::CURSOR_ATTACK },
        { GAME_ACTION_MOVE_OBJECT, TMouseCursorController::CURSOR_CROSSHAIR },
        { GAME_ACTION_TARGET_SELECTED, TMouseCursorController::CURSOR_CROSSHAIR },
        { GAME_ACTION_PLAYER_MOVEMENT_INTENT, TMouseCursorController::CURSOR_WALK },
        { GAME_ACTION_WALK_CURSOR, TMouseCursorController::CURSOR_WALK },
        { GAME_ACTION_START_TALKING_TO_NPC, TMouseCursorController::CURSOR_TALK },
        // Neighbours of the ranges, and what no row names.
        { GAME_ACTION_CONTEXT_MENU, TMouseCursorController::CURSOR_DEFAULT },
        { GAME_ACTION_INSPECT_OBJECT, TMouseCursorController::CURSOR_DEFAULT },
        { GAME_ACTION_FOLLOW, TMouseCursorController::CURSOR_DEFAULT },
        { GAME_ACTION_HIGHLIGHT_CREATURE, TMouseCursorController::CURSOR_DEFAULT },
    };
    for (const auto &row : rows)
        EXPECT_EQ(getMouseCursorForGameAction(ofType(row.type)), row.cursor) << "type " << row.type;
}

TEST(GameActionCursorTest, ASmartClickShowsWhatItDoes)
{
    using dravo::input::TGameActionSmartClick;
    EXPECT_EQ(getMouseCursorForGameAction(std::make_shared<TGameActionSmartClick>(
                  std::make_shared<dravo::input::TGameActionCreature>(GAME_ACTION_ATTACK, 7))),
        TMouseCursorController::CURSOR_ATTACK);
    EXPECT_EQ(getMouseCursorForGameAction(
                  std::make_shared<TGameActionSmartClick>(ofType(GAME_ACTION_PLAYER_MOVEMENT_INTENT))),
        TMouseCursorController::CURSOR_WALK);
    EXPECT_EQ(getMouseCursorForGameAction(std::make_shared<TGameActionSmartClick>(nullptr)),
        TMouseCursorController::CURSOR_DEFAULT);
    EXPECT_EQ(getMouseCursorForGameAction(nullptr), TMouseCursorController::CURSOR_DEFAULT)
        << "no action under the mouse";
}

} // namespace
