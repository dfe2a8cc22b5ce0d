/*
 * Asks for a restart in a message dialog and turns the click on its button into a published game
 * action.
 */
#include "client/optionsmenu/TOptionsMenuDialogController.h"

#include "input/gameactions/TGameActionSimple.h"

namespace dravo::client {

using gamewindow::TMessageDialogButton;
using gamewindow::TMessageDialogController;

TOptionsMenuDialogController::TOptionsMenuDialogController(QQmlEngine *pEngine, QQuickItem *pDialogParentItem)
    : m_RestartMessage(pEngine, pDialogParentItem)
{
    // Connected once here, because the same dialog object serves each showing; connecting per
    // showing would publish the action several times for one click.
    connect(&m_RestartMessage, &TMessageDialogController::buttonClicked, this,
        &TOptionsMenuDialogController::onResartMessageControllerClicked);
}

TOptionsMenuDialogController::~TOptionsMenuDialogController() = default;

void TOptionsMenuDialogController::showRestartMessage(const QString &caption, const QString &text)
{
    // The button carries USER_DEFINED, the identifier the click handler tests for; changing it in
    // one place only would leave the button without effect.
    m_RestartMessage.setupMessageDialog(caption, text,
        { TMessageDialogButton(
            TMessageDialogButton::EMessageDialogButtonIdentifier::USER_DEFINED, qtTrId("restart")) });
    m_RestartMessage.showDialog();
}

void TOptionsMenuDialogController::onResartMessageControllerClicked(
    TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier)
{
    if (ButtonIdentifier != TMessageDialogButton::EMessageDialogButtonIdentifier::USER_DEFINED)
        return;
    emit publishGameAction(std::make_shared<input::gameactions::TGameActionSimple>(RestartClientActionType));
}

} // namespace dravo::client
