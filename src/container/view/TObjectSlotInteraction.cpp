/*
 * Translates mouse events on object slots into game actions, cursor changes, context menus and
 * drags. The work starts from the actions that `m_SlotActions` yields for a slot at that moment;
 * results leave through `m_Publish` or go to the menu, cursor and drag controllers.
 * `m_HoveredSlot` is the state kept between events: `enter` and `exit` maintain it, and
 * `updateHoverCursor` reads it. The mouse mapper may be unset, in which case clicks do nothing and
 * the hover cursor is the default one.
 */
#include "container/view/TObjectSlotInteraction.h"

#include "gamewindow/contextmenu/TContextMenuController.h"
#include "gamewindow/cursor/GameActionCursor.h"
#include "gamewindow/cursor/TMouseCursorController.h"
#include "gamewindow/draganddrop/TDragAndDropController.h"
#include "input/gameactions/InterfaceGameActions.h"
#include "input/gameactions/ObjectGameActions.h"
#include "inputhandling/gameactions/GameActionMakers.h"
#include "inputhandling/mouse/TMouseInputToGameActionMapper.h"
#include "shared/exception/MessageHandlingBoundary.h"

#include <QGuiApplication>
#include <QLoggingCategory>

#include <utility>

namespace dravo::container {

namespace {

Q_LOGGING_CATEGORY(objectSlotLog, "dravo.gamewindow.objectslots")

gamewindow::TMouseCursorController::EMouseCursorRegion slotCursorRegion(int region)
{
    return static_cast<gamewindow::TMouseCursorController::EMouseCursorRegion>(region);
}

} // namespace

TObjectSlotInteraction::TObjectSlotInteraction(TSlotActions slotActions, TPublish publish)
    : m_SlotActions(std::move(slotActions))
    , m_Publish(std::move(publish))
{
}

void TObjectSlotInteraction::setMouseMapper(
    std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper)
{
    m_pMouseMapper = std::move(pMouseMapper);
}

void TObjectSlotInteraction::click(int slot, int mouseButton, int keyboardModifiers, const TSlotKind &kind,
    const std::function<void(input::TGameActionList &)> &menuFilter) const
{
    if (!m_pMouseMapper)
        return;
    shared::handleCatchingExceptions(objectSlotLog(), "A click on an object slot", [&] {
        // One list serves both the choice of the default action and the menu, so the two cannot
        // disagree about what the slot offers.
        const input::TGameActionList actions = m_SlotActions(slot);
        const auto pAction = m_pMouseMapper->getDefaultMouseGameAction(
            kind.mouseContext, mouseButton, keyboardModifiers, actions);
        if (!pAction)
            return;
        // A context menu action is not published but carried out here, by opening the menu from
        // the slot's actions.
        if (pAction->getActionType() != input::TGameActionContextMenu::ActionType) {
            m_Publish(pAction);
            return;
        }
        input::TGameActionList entries = input::arrangeContextMenuGameActions(actions, *kind.pMenuLayout);
        // The filter runs after the entries are arranged and may change the list; if nothing is
        // left, no menu opens.
        if (menuFilter)
            menuFilter(entries);
        gamewindow::TContextMenuController *pMenu = gamewindow::TContextMenuController::instance();
        if (pMenu && !entries.empty()) {
            pMenu->showContextMenuForGameActions(entries, kind.mouseContext,
                gamewindow::TContextMenuController::leftClickActionTypes(m_pMouseMapper));
        }
    });
}

void TObjectSlotInteraction::enter(int slot, const TSlotKind &kind)
{
    m_HoveredSlot = slot;
    if (gamewindow::TMouseCursorController *pCursor = gamewindow::TMouseCursorController::instance())
        pCursor->onEnterRegion(slotCursorRegion(kind.cursorRegion));
    updateHoverCursor(kind);
}

void TObjectSlotInteraction::exit(int slot, const TSlotKind &kind)
{
    // When the mouse goes from slot 3 to slot 4, the enter of 4 can arrive before the exit of 3.
    // The late exit then finds 4 stored and leaves it alone; -1 means that no slot is hovered.
    if (m_HoveredSlot == slot)
        m_HoveredSlot = -1;
    if (gamewindow::TMouseCursorController *pCursor = gamewindow::TMouseCursorController::instance())
        pCursor->onExitRegion(slotCursorRegion(kind.cursorRegion));
}

void TObjectSlotInteraction::updateHoverCursor(const TSlotKind &kind) const
{
    gamewindow::TMouseCursorController *pCursor = gamewindow::TMouseCursorController::instance();
    if (m_HoveredSlot == -1 || !pCursor)
        return;
    shared::handleCatchingExceptions(objectSlotLog(), "Updating the cursor over an object slot", [&] {
        std::shared_ptr<input::IGameAction> pAction;
        if (m_pMouseMapper) {
            // The cursor shows what a left click would do with the modifier keys held right now.
            // As the keys are queried on each call, calling this again after a key press or
            // release brings the cursor up to date.
            pAction = m_pMouseMapper->getDefaultMouseGameAction(kind.mouseContext, Qt::LeftButton,
                static_cast<int>(QGuiApplication::queryKeyboardModifiers()), m_SlotActions(m_HoveredSlot));
        }
        pCursor->setCursorForRegion(slotCursorRegion(kind.cursorRegion),
            pAction ? gamewindow::getMouseCursorForGameAction(pAction)
                    : gamewindow::TMouseCursorController::CURSOR_DEFAULT);
    });
}

void TObjectSlotInteraction::startDrag(QQmlEngine *pEngine, int slot, QObject *pSource) const
{
    auto *pDragAndDrop = pEngine ? gamewindow::TDragAndDropController::fromEngine(pEngine) : nullptr;
    if (!pDragAndDrop)
        return;
    shared::handleCatchingExceptions(objectSlotLog(), "Dragging from an object slot", [&] {
        // A slot whose actions include no move cannot be dragged from, and no drag is started.
        if (auto pMove = input::findGameActionMoveObject(m_SlotActions(slot)))
            pDragAndDrop->startDrag(pMove, pSource);
    });
}

void TObjectSlotInteraction::drop(
    QQmlEngine *pEngine, const input::TGameActionContextPointer &pDestination, bool moveAllByDefault) const
{
    auto *pDragAndDrop = pEngine ? gamewindow::TDragAndDropController::fromEngine(pEngine) : nullptr;
    if (!pDragAndDrop)
        return;
    // The cast yields null both when nothing is being dragged and when the dragged action is not
    // an object move; either way the drop is ignored.
    const auto pSource =
        std::dynamic_pointer_cast<input::TGameActionMoveObject>(pDragAndDrop->takeDragSource());
    if (!pSource)
        return;
    // The dragged action stays as its source made it; the drop is a new move.
    auto pMove = std::make_shared<input::TGameActionMoveObject>(pSource->getLocation(), pSource->getObject(),
        pSource->getAmount(), pDestination, pSource->isConfirmed());
    // The modifiers come from the drop, not from the start of the drag, so keys pressed on the way
    // still count.
    m_Publish(
        input::adjustMoveObjectActionForModifiers(pMove, pDragAndDrop->dropModifiers(), moveAllByDefault));
}

void TObjectSlotInteraction::selectTarget(int slot) const
{
    shared::handleCatchingExceptions(objectSlotLog(), "Picking an object slot as target", [&] {
        // A slot without a target action publishes nothing.
        if (auto pTarget = input::findGameActionTargetSelected(m_SlotActions(slot)))
            m_Publish(pTarget);
    });
}

} // namespace dravo::container
