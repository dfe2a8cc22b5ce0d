/*
 * Holds back a move, stow or retrieve until the player has chosen an amount, then writes the
 * amount into that same action object and publishes it. handleGameAction unwraps the inner action
 * and showSelectAmountDialog stores it with its range. From then on the pending action decides the
 * texts, whether setCurrentAmount has any effect and what okButtonClicked sends. OK, cancel, a new
 * session and the loss of the stash end in closeDialog, which drops the action and its amounts.
 */
#include "container/view/dialogs/TSelectObjectAmountDialogController.h"

#include "container/qml/TQMLItemSlotData.h"
#include "game/IGameSession.h"
#include "input/gameactioncontexts/TObjectApperanceTypeGameActionContext.h"
#include "input/gameactions/ContainerGameActions.h"

#include <QUrl>

#include <algorithm>
#include <optional>

namespace dravo::container {
namespace {

int objectTypeOf(const input::TGameActionOnObject &action)
{
    // dynamic_cast gives null for a null object as well as for another kind of context, so both
    // end up as type 0.
    const auto *pObject =
        dynamic_cast<const input::TObjectApperanceTypeGameActionContext *>(action.getObject().get());
    return pObject ? pObject->getAppearanceTypeID() : 0;
}

// None while no move waits for its amount.
std::optional<input::EGameActionType> typeOf(const std::shared_ptr<input::IGameAction> &pAction)
{
    return pAction ? std::optional(pAction->getActionType()) : std::nullopt;
}

} // namespace

TSelectObjectAmountDialogController::TSelectObjectAmountDialogController(
    QQmlEngine *pEngine, QQuickItem *pParentItem)
    : gamewindow::TDialogControllerBase(pEngine, pParentItem)
{
}

void TSelectObjectAmountDialogController::createDialog()
{
    if (!dialogItem())
        createDialogItem(QUrl(QStringLiteral("qrc:/qml/SelectObjectAmountDialog.qml")));
}

QString TSelectObjectAmountDialogController::caption() const
{
    const auto type = typeOf(m_pPendingGameAction);
    if (type == input::TGameActionStashStowStack::ActionType)
        return qtTrId("selectamount_stow_caption");
    if (type == input::TGameActionStashRetrieve::ActionType)
        return qtTrId("selectamount_retrieve_caption");
    return qtTrId("selectamount_move_caption");
}

QString TSelectObjectAmountDialogController::message() const
{
    const auto type = typeOf(m_pPendingGameAction);
    QString verb = qtTrId("selectamount_move");
    if (type == input::TGameActionStashStowStack::ActionType)
        verb = qtTrId("selectamount_stow");
    else if (type == input::TGameActionStashRetrieve::ActionType)
        verb = qtTrId("selectamount_retrieve");
    return qtTrId("selectamount_set_desired_number").arg(verb);
}

void TSelectObjectAmountDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getActionType()) {
    case input::TGameActionShowSplitStackDialog::ActionType: {
        const auto &split = static_cast<const input::TGameActionShowSplitStackDialog &>(*pGameAction);
        // A move is asked about even when its amount is 1, unlike the two stash actions below.
        if (auto pMove = split.getInnerAction())
            showSelectAmountDialog(pMove, objectTypeOf(*pMove), pMove->getAmount());
        break;
    }
    case input::TGameActionStashOpenStowStackDialog::ActionType: {
        auto pStow =
            static_cast<const input::TGameActionStashOpenStowStackDialog &>(*pGameAction).getInnerAction();
        if (!pStow || pStow->getAmount() == 0)
            break;
        // One piece leaves nothing to choose, so the action goes out as it is. The pending action
        // of a dialog already open is not touched.
        if (pStow->getAmount() == 1)
            emit publishGameAction(pStow);
        else
            showSelectAmountDialog(pStow, objectTypeOf(*pStow), pStow->getAmount());
        break;
    }
    case input::TGameActionStashOpenRetrieveDialog::ActionType: {
        auto pRetrieve =
            static_cast<const input::TGameActionStashOpenRetrieveDialog &>(*pGameAction).getInnerAction();
        // A negative amount from the stash counts as none.
        if (!pRetrieve || pRetrieve->getAmount() <= 0)
            break;
        if (pRetrieve->getAmount() == 1)
            emit publishGameAction(pRetrieve);
        else
            showSelectAmountDialog(pRetrieve, pRetrieve->getObjectTypeID(), pRetrieve->getAmount());
        break;
    }
    default:
        break;
    }
}

void TSelectObjectAmountDialogController::showSelectAmountDialog(
    std::shared_ptr<input::IGameAction> pPendingAction, int typeId, int maxAmount)
{
    // The item reads its state once; a dialog still open is made anew.
    destroyDialog();
    m_pPendingGameAction = std::move(pPendingAction);
    m_ObjectTypeId = typeId;
    // Keeps the range valid: setCurrentAmount clamps between 1 and this value, and std::clamp is
    // undefined when the upper bound is the smaller one. An amount of 0 becomes 1.
    m_MaxAmount = std::max(1, maxAmount);
    m_CurrentAmount = m_MaxAmount;
    const auto typeID = static_cast<std::uint16_t>(typeId);
    m_pSlotData =
        std::make_shared<TQMLItemSlotData>(typeID, typeID, m_MaxAmount, QString(), QString(), QString());
    emit slotDataChanged();
    // Comes after the fields are filled because caption, message, maxAmount and objectTypeId are
    // CONSTANT properties without a notify signal.
    createDialog();
    showDialog();
}

void TSelectObjectAmountDialogController::setCurrentAmount(int NewAmount)
{
    // After closing, m_MaxAmount is 0 and the clamp below would have its bounds reversed; this
    // return keeps it from running.
    if (!m_pPendingGameAction)
        return;
    // With a maximum of 40, 55 becomes 40 and 0 becomes 1. If the result equals the current amount
    // no signal is sent, which stops a view that writes the value back from looping.
    const int amount = std::clamp(NewAmount, 1, m_MaxAmount);
    if (amount == m_CurrentAmount)
        return;
    m_CurrentAmount = amount;
    if (m_pSlotData)
        m_pSlotData->setAmount(amount);
    emit currentAmountChanged();
}

QObject *TSelectObjectAmountDialogController::slotData() const
{
    return m_pSlotData.get();
}

void TSelectObjectAmountDialogController::okButtonClicked()
{
    if (m_pPendingGameAction) {
        const int amount = m_CurrentAmount;
        bool complete = true;
        if (auto *pStow = dynamic_cast<input::TGameActionStashStowStack *>(m_pPendingGameAction.get()))
            pStow->setAmount(static_cast<std::uint8_t>(amount & 0xff));
        else if (auto *pRetrieve =
                     dynamic_cast<input::TGameActionStashRetrieve *>(m_pPendingGameAction.get()))
            pRetrieve->setAmount(amount);
        else if (auto *pMove = dynamic_cast<input::TGameActionMoveObject *>(m_pPendingGameAction.get()))
            pMove->setAmount(static_cast<std::uint8_t>(amount & 0xff));
        else
            complete = false;
        // An action of none of the three kinds has no amount to fill in, so it is not published,
        // yet the dialog closes all the same.
        if (complete)
            emit publishGameAction(m_pPendingGameAction);
    }
    closeDialog();
}

void TSelectObjectAmountDialogController::closeDialog()
{
    // The item goes first so that it no longer reads the slot data released below. dialogClosed is
    // sent while the pending action is still set, so a receiver called directly still gets the
    // matching caption.
    destroyDialog();
    emit dialogClosed();
    m_pPendingGameAction.reset();
    m_pSlotData.reset();
    emit slotDataChanged();
    m_ObjectTypeId = 0;
    m_CurrentAmount = 0;
    m_MaxAmount = 0;
}

void TSelectObjectAmountDialogController::onStashNoLongerAvailable()
{
    if (!m_pPendingGameAction)
        return;
    const auto type = m_pPendingGameAction->getActionType();
    if (type == input::TGameActionStashStowStack::ActionType ||
        type == input::TGameActionStashRetrieve::ActionType)
        closeDialog();
}

void TSelectObjectAmountDialogController::connectToGameSession(
    std::shared_ptr<game::IGameSession> pGameSession)
{
    // An action still waiting belongs to the session being left, so it is dropped, not published.
    // This sends dialogClosed even if no dialog was open.
    closeDialog();
    // The stash's closing reaches onStashNoLongerAvailable once the container
    // handler announces it.
    m_pGameSession = std::move(pGameSession);
}

} // namespace dravo::container
