/*
 * Holds back a game action until the player confirms it. handleGameAction unwraps the action and
 * shows the dialog; Yes marks the action as confirmed and publishes it, while No just closes.
 * Closing drops the held action on either path.
 */
#include "container/view/dialogs/TConfirmMoveObjectToStashDialogController.h"

#include "config/clientoptions/TClientOptions.h"
#include "input/gameactions/ContainerGameActions.h"

#include <QUrl>

namespace dravo::container {

TConfirmMoveObjectToStashDialogController::TConfirmMoveObjectToStashDialogController(
    QQmlEngine *pEngine, QQuickItem *pParentItem, std::shared_ptr<config::TClientOptions> pClientOptions)
    : gamewindow::TDialogControllerBase(pEngine, pParentItem)
    , m_pClientOptions(std::move(pClientOptions))
{
}

void TConfirmMoveObjectToStashDialogController::createDialog()
{
    if (!dialogItem())
        createDialogItem(QUrl(QStringLiteral("qrc:/qml/ConfirmMoveObjectToStashDialog.qml")));
}

bool TConfirmMoveObjectToStashDialogController::showThisDialogAgain() const
{
    // Without client options there is no stored choice, so the dialog counts as one to be shown
    // again.
    return !m_pClientOptions ||
        m_pClientOptions->getBoolOption(config::EClientOption::stashAskBeforeStowContainerContent);
}

void TConfirmMoveObjectToStashDialogController::handleGameAction(
    std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction ||
        pGameAction->getActionType() != input::TGameActionShowConfirmMoveObjectToStashDialog::ActionType)
        return;
    // One action is held at a time, so a second request replaces the first.
    m_pPendingGameAction =
        static_cast<const input::TGameActionShowConfirmMoveObjectToStashDialog &>(*pGameAction)
            .getInnerAction();
    showDialog();
}

void TConfirmMoveObjectToStashDialogController::showDialog()
{
    createDialog();
    gamewindow::TDialogControllerBase::showDialog();
}

void TConfirmMoveObjectToStashDialogController::onYesClicked(bool ShowDialogAgain)
{
    // The choice is stored on Yes alone; No leaves the option as it was.
    if (m_pClientOptions)
        m_pClientOptions->setBoolOption(
            config::EClientOption::stashAskBeforeStowContainerContent, ShowDialogAgain);
    // The confirmed flag lets the container handler send it without asking again.
    if (auto *pMove = dynamic_cast<input::TGameActionMoveObject *>(m_pPendingGameAction.get()))
        pMove->setConfirmed(true);
    else if (auto *pStow =
                 dynamic_cast<input::TGameActionStashStowContainerContent *>(m_pPendingGameAction.get()))
        pStow->setConfirmed(true);
    if (m_pPendingGameAction)
        emit publishGameAction(m_pPendingGameAction);
    // Has to come after the publishing, because closeDialog resets the held action and nothing
    // would be left to send.
    closeDialog();
}

void TConfirmMoveObjectToStashDialogController::closeDialog()
{
    m_pPendingGameAction.reset();
    destroyDialog();
    emit dialogClosed();
}

} // namespace dravo::container
