// The market dialog, which the server opens at the depot; it follows every
// session.
#include "client/gameclient/TGameClient.h"
#include "market/view/TMarketController.h"

namespace dravo::client {

void TGameClient::createMarketDialog()
{
    m_pMarketDialog =
        std::make_shared<market::TMarketController>(m_pQmlEngine, m_pDialogPlaceholderItem, m_pClientOptions);
}

void TGameClient::handMarketGameSession()
{
    if (m_pMarketDialog)
        m_pMarketDialog->connectToGameSession(m_pCurrentGameSession);
}

} // namespace dravo::client
