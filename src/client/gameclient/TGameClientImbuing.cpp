// The imbuing dialog: made once, handed every session with the client's
// premium time, which decides the premium-only imbuements.
#include "client/gameclient/TGameClient.h"
#include "imbuing/view/TImbuingDialogController.h"
#include "session/gameactionrouter/TGameActionRouter.h"
#include "session/gameactionrouter/TInternalGameActionRouter.h"

namespace dravo::client {

void TGameClient::createImbuingDialog()
{
    m_pImbuingDialogController = std::make_shared<imbuing::TImbuingDialogController>(
        m_pQmlEngine, m_pDialogPlaceholderItem, m_pClientOptions, m_pAppearanceInstanceFactory);
    connect(m_pImbuingDialogController.get(), &imbuing::TImbuingDialogController::publishGameAction,
        m_pGameActionRouter->getInternalRouter().get(),
        &game::TInternalGameActionRouter::handleGameActionInternal);
}

void TGameClient::handImbuingGameSession()
{
    if (!m_pImbuingDialogController)
        return;
    m_pImbuingDialogController->connectToGameSession(m_pCurrentGameSession);
    m_pImbuingDialogController->connectToPremiumTimeStorage(m_pPremiumTimeStorage);
}

} // namespace dravo::client
