// The social dialog: made once, handed every session and the premium time,
// opened by the social button and the other publishers of its action.
#include "client/gameclient/InternalRouterConnection.h"
#include "client/gameclient/TGameClient.h"
#include "friends/view/TSocialDialogController.h"
#include "session/gameactionrouter/TGameActionRouter.h"

namespace dravo::client {

void TGameClient::createSocialDialog()
{
    m_pSocialDialogController = std::make_shared<friends::TSocialDialogController>(
        m_pClientOptions, m_pQmlEngine, m_pDialogPlaceholderItem);
    connectBothWays(m_pGameActionRouter->getInternalRouter().get(), m_pSocialDialogController.get());
}

void TGameClient::handSocialGameSession()
{
    if (!m_pSocialDialogController)
        return;
    m_pSocialDialogController->connectToGameSession(m_pCurrentGameSession);
    m_pSocialDialogController->connectToPremiumTimeStorage(m_pPremiumTimeStorage);
}

} // namespace dravo::client
