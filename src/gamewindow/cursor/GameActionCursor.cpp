#include "gamewindow/cursor/GameActionCursor.h"

#include "gamewindow/cursor/TMouseCursorController.h"
#include "input/gameactions/ContainerGameActions.h"
#include "input/gameactions/GameActionType.h"

namespace dravo::gamewindow {

int getMouseCursorForGameAction(const std::shared_ptr<input::IGameAction> &pAction)
{
    if (!pAction)
        return TMouseCursorController::CURSOR_DEFAULT;
    const int type = pAction->getActionType();
    if (type == input::GAME_ACTION_SMART_CLICK) {
        const auto pSmartClick = std::dynamic_pointer_cast<input::TGameActionSmartClick>(pAction);
        return getMouseCursorForGameAction(pSmartClick ? pSmartClick->getInnerAction() : nullptr);
    }
    // Use, use with, use on a creature and the other uses up to 8.
    if ((type >= input::GAME_ACTION_USE && type <= input::GAME_ACTION_TRY_TO_EQUIP) ||
        type == input::GAME_ACTION_WRAP || type == input::GAME_ACTION_UNWRAP)
        return TMouseCursorController::CURSOR_USE;
    switch (type) {
    case input::GAME_ACTION_LOOK:
    case input::GAME_ACTION_LOOK_AT_CREATURE:
        return TMouseCursorController::CURSOR_LOOK;
    case input::GAME_ACTION_QUICK_LOOT:
        return TMouseCursorController::CURSOR_QUICK_LOOT;
    case input::GAME_ACTION_OPEN:
    case input::GAME_ACTION_OPEN_IN_NEW_WINDOW:
        return TMouseCursorController::CURSOR_OPEN;
    case input::GAME_ACTION_ATTACK:
    case input::GAME_ACTION_STOP_ATTACK:
        return TMouseCursorController::CURSOR_ATTACK;
    // Moving an object and everything of a target selection.
    case input::GAME_ACTION_MOVE_OBJECT:
    case input::GAME_ACTION_START_TARGET_SELECTION:
    case input::GAME_ACTION_TARGET_SELECTED:
    case input::GAME_ACTION_TARGET_SELECTION_ENDED:
        return TMouseCursorController::CURSOR_CROSSHAIR;
    case input::GAME_ACTION_PLAYER_MOVEMENT_INTENT:
    case input::GAME_ACTION_WALK_CURSOR:
        return TMouseCursorController::CURSOR_WALK;
    case input::GAME_ACTION_START_TALKING_TO_NPC:
        return TMouseCursorController::CURSOR_TALK;
    default:
        return TMouseCursorController::CURSOR_DEFAULT;
    }
}

} // namespace dravo::gamewindow
