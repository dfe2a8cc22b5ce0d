/*
 * Runs a target selection by keeping an event filter installed for as long as it lasts. The start
 * action leads to startTargetSelection, which changes the cursor state, tells the filter which
 * buttons are held and installs it. The filter's targetSelectionFinished signal leads to
 * onTargetSelectionFinished, which takes both back and publishes TargetSelectionEnded.
 */
#include "gamewindow/targetselection/TTargetSelectionController.h"

#include "gamewindow/cursor/TMouseCursorController.h"
#include "gamewindow/dialogs/TDialogStackController.h"
#include "gamewindow/frame/IEventFilterModes.h"
#include "gamewindow/targetselection/TTargetSelectionEventFilter.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/InterfaceGameActions.h"
#include "input/gameactions/TGameActionSimple.h"

#include <QGuiApplication>
#include <QQuickItem>

namespace dravo::gamewindow {

namespace {

void setCursorTargetSelectionState(bool selecting)
{
    if (TMouseCursorController *pCursor = TMouseCursorController::instance()) {
        pCursor->setDragOrTargetSelection(selecting);
        pCursor->refreshCursor();
    }
}

} // namespace

// The filter is a child of this controller and the controller a child of the game window item, so
// Qt's parent chain deletes both.
TTargetSelectionController::TTargetSelectionController(QQuickItem *pGameWindowItem,
    std::shared_ptr<IEventFilterModes> pEventFilterModes, const QString &targetClassName)
    : QObject(pGameWindowItem)
    , m_pFilter(new TTargetSelectionEventFilter(pGameWindowItem, this, targetClassName))
    , m_pGameWindowItem(pGameWindowItem)
    , m_pEventFilterModes(std::move(pEventFilterModes))
{
    // Queued, so the target's own handlers publish their selection before the end.
    connect(m_pFilter, &TTargetSelectionEventFilter::targetSelectionFinished, this,
        &TTargetSelectionController::onTargetSelectionFinished, Qt::QueuedConnection);
}

TTargetSelectionController::~TTargetSelectionController()
{
    // The filter is removed while it still exists: as a child object it is deleted only after this
    // body has run.
    if (m_Selecting)
        setGestureFilterInstalled(m_pEventFilterModes.get(), m_pFilter, false);
}

void TTargetSelectionController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->getActionType() != input::TGameActionStartTargetSelection::ActionType)
        return;
    // A dialog holds the player's attention: no selection, the waiting
    // dialog learns at once that none came.
    const TDialogStackController *pStack = TDialogStackController::instance();
    if (pStack && !pStack->dialogs().empty()) {
        // Called directly, so TargetSelectionEnded is published before handleGameAction returns,
        // although no selection was started.
        onTargetSelectionFinished();
        return;
    }
    startTargetSelection();
}

void TTargetSelectionController::startTargetSelection()
{
    setCursorTargetSelectionState(true);
    // Set before the filter goes in, so that it can tell from the first event whether a release
    // belongs to a press made before the selection.
    m_pFilter->setStartButtons(QGuiApplication::mouseButtons());
    // The application keeps a filter once, so a second start changes nothing there.
    setGestureFilterInstalled(m_pEventFilterModes.get(), m_pFilter, true);
    m_Selecting = true;
}

void TTargetSelectionController::onTargetSelectionFinished()
{
    setCursorTargetSelectionState(false);
    setGestureFilterInstalled(m_pEventFilterModes.get(), m_pFilter, false);
    m_Selecting = false;
    emit publishGameAction(std::make_shared<input::gameactions::TGameActionSimple>(
        input::EGameActionType::TargetSelectionEnded));
}

} // namespace dravo::gamewindow
