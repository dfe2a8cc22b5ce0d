// The prey dialog, which the button bar, the prey widget and the hotkeys open;
// it follows every session and the client's premium time, which unlocks a
// prey slot.
#include "client/gameclient/InternalRouterConnection.h"
#include "client/gameclient/TGameClient.h"
#include "prey/view/TPreyDialogController.h"
#include "session/gameactionrouter/TGameActionRouter.h"

namespace dravo::client {

void TGameClient::createPreyDialog()
{
    m_pPreyDialog = std::make_shared<prey::TPreyDialogController>(
        m_pClientOptions, m_pQmlEngine, m_pDialogPlaceholderItem);
    connectBothWays(m_pGameActionRouter->getInternalRouter().get(), m_pPreyDialog.get());
}

void TGameClient::handPreyGameSession()
{
    if (!m_pPreyDialog)
        return;
    m_pPreyDialog->connectToGameSession(m_pCurrentGameSession);
    m_pPreyDialog->connectToPremiumTimeStorage(m_pPremiumTimeStorage);
}

} // namespace dravo::client
