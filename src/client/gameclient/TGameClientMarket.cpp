// The market dialog, which the server opens at the depot, and the character
// trade dialog, which the store opens; both follow every session.
#include "client/gameclient/InternalRouterConnection.h"
#include "client/gameclient/TGameClient.h"
#include "market/view/TMarketController.h"
#include "session/gameactionrouter/TGameActionRouter.h"
#include "session/gameactionrouter/TInternalGameActionRouter.h"
#include "trade/view/TCharacterTradeDialogController.h"

namespace dravo::client {

void TGameClient::createMarketDialog()
{
    m_pMarketDialog =
        std::make_shared<market::TMarketController>(m_pQmlEngine, m_pDialogPlaceholderItem, m_pClientOptions);
    game::TInternalGameActionRouter *pRouter = m_pGameActionRouter->getInternalRouter().get();
    // The market's store link and its button for coins lead out of the market.
    connect(m_pMarketDialog.get(), &market::TMarketController::publishGameAction, pRouter,
        &game::TInternalGameActionRouter::handleGameActionInternal);
    m_pCharacterTradeDialog =
        std::make_shared<trade::TCharacterTradeDialogController>(m_pQmlEngine, m_pDialogPlaceholderItem);
    // The store's button publishes the action that opens the character trade.
    connectBothWays(pRouter, m_pCharacterTradeDialog.get());
}

void TGameClient::handMarketGameSession()
{
    if (m_pMarketDialog)
        m_pMarketDialog->connectToGameSession(m_pCurrentGameSession);
    if (m_pCharacterTradeDialog)
        m_pCharacterTradeDialog->connectToGameSession(m_pCurrentGameSession);
}

} // namespace dravo::client
