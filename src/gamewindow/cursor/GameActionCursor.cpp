/*
 * Maps a game action to a cursor id by its type alone, looking inside a smart click for the action
 * it wraps. The tests run in a fixed order: no action, smart click, a range of types for the use
 * cursor, then single types in a switch.
 */
#include "gamewindow/cursor/GameActionCursor.h"

#include "gamewindow/cursor/TMouseCursorController.h"
#include "input/gameactions/ContainerGameActions.h"
#include "input/gameactions/GameActionType.h"

namespace dravo::gamewindow {

int getMouseCursorForGameAction(const std::shared_ptr<input::IGameAction> &pAction)
{
    if (!pAction)
        return TMouseCursorController::CURSOR_DEFAULT;
    const auto type = pAction->getActionType();
    if (type == input::EGameActionType::SmartClick) {
        // A smart click is resolved by calling this function again on its inner action, so nested
        // ones end at the innermost. A failed cast or a missing inner action goes in as null and
        // comes back as the default cursor.
        const auto pSmartClick = std::dynamic_pointer_cast<input::TGameActionSmartClick>(pAction);
        return getMouseCursorForGameAction(pSmartClick ? pSmartClick->getInnerAction() : nullptr);
    }
    // Use, use with, use on a creature and the other uses up to 8.
    if ((type >= input::EGameActionType::Use && type <= input::EGameActionType::TryToEquip) ||
        type == input::EGameActionType::Wrap || type == input::EGameActionType::Unwrap)
        return TMouseCursorController::CURSOR_USE;
    // Types from Use to TryToEquip have already returned, so a case for one of them here would not
    // be reached. That range depends on the order of the enumerators.
    switch (type) {
    case input::EGameActionType::Look:
    case input::EGameActionType::LookAtCreature:
        return TMouseCursorController::CURSOR_LOOK;
    case input::EGameActionType::QuickLoot:
        return TMouseCursorController::CURSOR_QUICK_LOOT;
    case input::EGameActionType::Open:
    case input::EGameActionType::OpenInNewWindow:
        return TMouseCursorController::CURSOR_OPEN;
    case input::EGameActionType::Attack:
    case input::EGameActionType::StopAttack:
        return TMouseCursorController::CURSOR_ATTACK;
    // Moving an object and everything of a target selection.
    case input::EGameActionType::MoveObject:
    case input::EGameActionType::StartTargetSelection:
    case input::EGameActionType::TargetSelected:
    case input::EGameActionType::TargetSelectionEnded:
        return TMouseCursorController::CURSOR_CROSSHAIR;
    case input::EGameActionType::PlayerMovementIntent:
    case input::EGameActionType::WalkCursor:
        return TMouseCursorController::CURSOR_WALK;
    case input::EGameActionType::StartTalkingToNpc:
        return TMouseCursorController::CURSOR_TALK;
    default:
        return TMouseCursorController::CURSOR_DEFAULT;
    }
}

} // namespace dravo::gamewindow
