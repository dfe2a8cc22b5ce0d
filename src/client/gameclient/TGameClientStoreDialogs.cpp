// The store dialog and the dialogs that configure a bought service before
// its purchase.
#include "client/gameclient/TGameClient.h"
#include "session/gameactionrouter/TGameActionRouter.h"
#include "session/gameactionrouter/TInternalGameActionRouter.h"
#include "store/view/TStoreDialogController.h"

namespace dravo::client {

void TGameClient::createStoreDialogs()
{
    m_pStoreDialogController =
        std::make_shared<store::TStoreDialogController>(m_pQmlEngine, m_pDialogPlaceholderItem);
    // The store's web page for coins and the character trade are opened by their handlers.
    connect(m_pStoreDialogController.get(), &store::TStoreDialogController::publishGameAction,
        m_pGameActionRouter->getInternalRouter().get(),
        &game::TInternalGameActionRouter::handleGameActionInternal);
}

} // namespace dravo::client
