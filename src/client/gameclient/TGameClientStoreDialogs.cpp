// The store dialog with the dialogs of a purchase, and the balances every
// dialog's QML shows.
#include "client/gameclient/TGameClient.h"
#include "session/gameactionrouter/TGameActionRouter.h"
#include "session/gameactionrouter/TInternalGameActionRouter.h"
#include "store/view/TStoreAndResourceBalanceHelperController.h"
#include "store/view/TStoreDialogController.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace dravo::client {

void TGameClient::createStoreDialogs()
{
    m_pStoreAndResourceBalanceHelper = std::make_shared<store::TStoreAndResourceBalanceHelperController>();
    m_pQmlEngine->rootContext()->setContextProperty(
        QStringLiteral("storeAndResourceBalanceHelper"), m_pStoreAndResourceBalanceHelper.get());
    m_pStoreDialogController = std::make_shared<store::TStoreDialogController>(
        m_pQmlEngine, m_pDialogPlaceholderItem, m_pClientOptions);
    const auto pInternalRouter = m_pGameActionRouter->getInternalRouter();
    // The store's web page for coins, the character trade and its success
    // texts are handled elsewhere; the store closes its notice on 221.
    connect(m_pStoreDialogController.get(), &store::TStoreDialogController::publishGameAction,
        pInternalRouter.get(), &game::TInternalGameActionRouter::handleGameActionInternal);
    connect(pInternalRouter.get(), &game::TInternalGameActionRouter::publishGameActionInternal,
        m_pStoreDialogController.get(), &store::TStoreDialogController::handleGameAction);
}

} // namespace dravo::client
