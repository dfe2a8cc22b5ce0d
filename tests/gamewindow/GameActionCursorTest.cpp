/*
 * Checks the mapping from a game action to the mouse cursor shown for it. Plain actions are looked
 * up by their type alone; a smart click is looked up by the action it wraps. Everything without a
 * rule of its own, including no action at all, gets the default cursor.
 */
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

// Builds an action that carries nothing but its type, which is enough for the lookup. The smart
// click test uses it too, for the inner action.
std::shared_ptr<IGameAction> ofType(EGameActionType type)
{
    return std::make_shared<dravo::input::gameactions::TGameActionSimple>(type);
}

TEST(GameActionCursorTest, EachKindOfActionHasItsCursor)
{
    // Several types share one cursor, for example wrapping and unwrapping both show the use
    // cursor, so each type has its own row and a lost one is noticed.
    const struct {
        EGameActionType type;
        int cursor;
    } rows[] = {
        { EGameActionType::Use, TMouseCursorController::CURSOR_USE },
        { EGameActionType::TryToEquip, TMouseCursorController::CURSOR_USE },
        { EGameActionType::Wrap, TMouseCursorController::CURSOR_USE },
        { EGameActionType::Unwrap, TMouseCursorController::CURSOR_USE },
        { EGameActionType::Look, TMouseCursorController::CURSOR_LOOK },
        { EGameActionType::LookAtCreature, TMouseCursorController::CURSOR_LOOK },
        { EGameActionType::QuickLoot, TMouseCursorController::CURSOR_QUICK_LOOT },
        { EGameActionType::Open, TMouseCursorController::CURSOR_OPEN },
        { EGameActionType::OpenInNewWindow, TMouseCursorController::CURSOR_OPEN },
        { EGameActionType::Attack, TMouseCursorController::CURSOR_ATTACK },
        { EGameActionType::StopAttack, TMouseCursorController::CURSOR_ATTACK },
        { EGameActionType::MoveObject, TMouseCursorController::CURSOR_CROSSHAIR },
        { EGameActionType::TargetSelected, TMouseCursorController::CURSOR_CROSSHAIR },
        { EGameActionType::PlayerMovementIntent, TMouseCursorController::CURSOR_WALK },
        { EGameActionType::WalkCursor, TMouseCursorController::CURSOR_WALK },
        { EGameActionType::StartTalkingToNpc, TMouseCursorController::CURSOR_TALK },
        // Neighbours of the ranges, and what no row names.
        { EGameActionType::ContextMenu, TMouseCursorController::CURSOR_DEFAULT },
        { EGameActionType::InspectObject, TMouseCursorController::CURSOR_DEFAULT },
        { EGameActionType::Follow, TMouseCursorController::CURSOR_DEFAULT },
        { EGameActionType::HighlightCreature, TMouseCursorController::CURSOR_DEFAULT },
    };
    for (const auto &row : rows)
        EXPECT_EQ(getMouseCursorForGameAction(ofType(row.type)), row.cursor) << "type " << row.type;
}

// A smart click has no cursor of its own; the inner action decides.
TEST(GameActionCursorTest, ASmartClickShowsWhatItDoes)
{
    using dravo::input::TGameActionSmartClick;
    // The inner action here is a full creature action for id 7 rather than a simple one, and its
    // Attack type still gives the attack cursor.
    EXPECT_EQ(getMouseCursorForGameAction(std::make_shared<TGameActionSmartClick>(
                  std::make_shared<dravo::input::TGameActionCreature>(EGameActionType::Attack, 7))),
        TMouseCursorController::CURSOR_ATTACK);
    // The same wrapper with a different inner action gives another cursor, so the result cannot
    // come from the wrapper's own type.
    EXPECT_EQ(getMouseCursorForGameAction(
                  std::make_shared<TGameActionSmartClick>(ofType(EGameActionType::PlayerMovementIntent))),
        TMouseCursorController::CURSOR_WALK);
    // A wrapper may be empty. The lookup has to check the inner pointer as well as the outer one,
    // which the next check covers.
    EXPECT_EQ(getMouseCursorForGameAction(std::make_shared<TGameActionSmartClick>(nullptr)),
        TMouseCursorController::CURSOR_DEFAULT);
    EXPECT_EQ(getMouseCursorForGameAction(nullptr), TMouseCursorController::CURSOR_DEFAULT)
        << "no action under the mouse";
}

} // namespace
