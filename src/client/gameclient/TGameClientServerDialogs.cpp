// The dialogs the server opens about the character: death, blessings, and
// the inspection of objects and players; and the hand-over of every session
// to them and to the edit-text dialog.
#include "client/gameclient/InternalRouterConnection.h"
#include "client/gameclient/TGameClient.h"
#include "game/view/blessings/TBlessingsDialogController.h"
#include "game/view/death/TDeathDialogController.h"
#include "game/view/edittext/TEditTextController.h"
#include "game/view/inspection/TInspectObjectDialogController.h"
#include "game/view/inspection/TInspectPlayerDialogController.h"
#include "session/gameactionrouter/TGameActionRouter.h"
#include "session/gameactionrouter/TInternalGameActionRouter.h"

namespace dravo::client {

// Makes the four dialogs together and wires them to the client's internal router, not to a
// session's. Because they come into being together, handServerDialogsGameSession() can test one
// and rely on the others.
void TGameClient::createServerDialogs()
{
    game::TInternalGameActionRouter *pRouter = m_pGameActionRouter->getInternalRouter().get();
    // One direction only: the router hears what a controller publishes, and nothing comes back.
    // The controller's type is taken from the pointer, so for m_pDeathDialog.get() the signal is
    // TDeathDialogController::publishGameAction.
    const auto publishToRouter = [pRouter](auto *pController) {
        using TController = std::remove_pointer_t<decltype(pController)>;
        connect(pController, &TController::publishGameAction, pRouter,
            &game::TInternalGameActionRouter::handleGameActionInternal);
    };
    m_pDeathDialog = std::make_shared<game::TDeathDialogController>(m_pQmlEngine, m_pDialogPlaceholderItem);
    publishToRouter(m_pDeathDialog.get());
    m_pBlessingsDialog =
        std::make_shared<game::TBlessingsDialogController>(m_pQmlEngine, m_pDialogPlaceholderItem);
    m_pBlessingsDialog->setPremiumTimeStorage(m_pPremiumTimeStorage);
    publishToRouter(m_pBlessingsDialog.get());
    m_pInspectObjectDialog = std::make_shared<game::TInspectObjectDialogController>(
        m_pQmlEngine, m_pDialogPlaceholderItem, m_pClientOptions);
    // Unlike its three neighbours this dialog is connected in both directions.
    connectBothWays(pRouter, m_pInspectObjectDialog.get());
    m_pInspectPlayerDialog = std::make_shared<game::TInspectPlayerDialogController>(
        m_pQmlEngine, m_pDialogPlaceholderItem, m_pClientOptions, m_pMouseCursorController.get());
    publishToRouter(m_pInspectPlayerDialog.get());
}

void TGameClient::handServerDialogsGameSession()
{
    // The edit-text controller is not made with the four dialogs, so it needs its own check, ahead
    // of the early return.
    if (m_pEditTextController)
        m_pEditTextController->connectToGameSession(m_pCurrentGameSession);
    // The death dialog stands for all four. A dialog made at another time must not be added below
    // without a check of its own.
    if (!m_pDeathDialog)
        return;
    m_pDeathDialog->connectToGameSession(m_pCurrentGameSession);
    m_pBlessingsDialog->connectToGameSession(m_pCurrentGameSession);
    m_pInspectObjectDialog->connectToGameSession(m_pCurrentGameSession);
    m_pInspectPlayerDialog->connectToGameSession(m_pCurrentGameSession);
}

void TGameClient::advanceServerDialogFrames()
{
    if (m_pDeathDialog)
        m_pDeathDialog->advanceFrame();
}

} // namespace dravo::client
