// The dialogs of the quest log, the daily rewards and the locate-spell
// options: made once with the interface, handed every game session.
#include "client/gameclient/InternalRouterConnection.h"
#include "client/gameclient/TGameClient.h"
#include "dailyreward/view/TRewardWallDialogController.h"
#include "locateoptions/view/TLocateOptionsDialogController.h"
#include "questlog/view/TQuestLogController.h"
#include "session/gameactionrouter/TGameActionRouter.h"
#include "session/gameactionrouter/TInternalGameActionRouter.h"

namespace dravo::client {

// Makes each dialog on the client's QML engine and dialog placeholder, then ties it to the
// client's own internal router. That router outlives a change of session, so this wiring is done
// once. The session itself comes later, through handRewardAndQuestDialogsGameSession().
void TGameClient::createRewardAndQuestDialogs()
{
    game::TInternalGameActionRouter *pRouter = m_pGameActionRouter->getInternalRouter().get();
    m_pQuestLogDialog =
        std::make_shared<questlog::TQuestLogController>(m_pQmlEngine, m_pDialogPlaceholderItem);
    connectBothWays(pRouter, m_pQuestLogDialog.get());
    m_pRewardWallDialog = std::make_shared<dailyreward::TRewardWallDialogController>(
        m_pClockService, m_pQmlEngine, m_pDialogPlaceholderItem);
    connectBothWays(pRouter, m_pRewardWallDialog.get());
    m_pLocateOptionsDialog = std::make_shared<locateoptions::TLocateOptionsDialogController>(
        m_pQmlEngine, m_pDialogPlaceholderItem);
    connectBothWays(pRouter, m_pLocateOptionsDialog.get());
}

// Called from setCurrentGameSession() at every change, with a null session when one ends. The
// checks let it run while the dialogs are not made yet.
void TGameClient::handRewardAndQuestDialogsGameSession()
{
    if (m_pQuestLogDialog)
        m_pQuestLogDialog->setGameSession(m_pCurrentGameSession);
    if (m_pRewardWallDialog) {
        m_pRewardWallDialog->connectToGameSession(m_pCurrentGameSession);
        // Not part of the session, yet handed over with it: createRewardAndQuestDialogs() leaves
        // the storage unset.
        m_pRewardWallDialog->setPremiumTimeStorage(m_pPremiumTimeStorage);
    }
    if (m_pLocateOptionsDialog)
        m_pLocateOptionsDialog->connectToGameSession(m_pCurrentGameSession);
}

} // namespace dravo::client
