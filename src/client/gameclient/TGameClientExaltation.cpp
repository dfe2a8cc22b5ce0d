// The exaltation forge: made once with its pages, handed every session, and
// opened and closed by the forge's game actions.
#include "client/gameclient/InternalRouterConnection.h"
#include "client/gameclient/TGameClient.h"
#include "exaltation/view/TExaltationForgeConversionPageController.h"
#include "exaltation/view/TExaltationForgeDialogController.h"
#include "exaltation/view/TExaltationForgeFusionPageController.h"
#include "exaltation/view/TExaltationForgeHistoryPageController.h"
#include "exaltation/view/TExaltationForgeTransferPageController.h"
#include "session/gameactionrouter/TGameActionRouter.h"

namespace dravo::client {

// Builds the dialog, fills its four page slots and only then links it with the router, so no
// action can reach a forge that still lacks pages. The router must already exist.
void TGameClient::createExaltationForgeDialog()
{
    using exaltation::TExaltationForgeDialogController;
    m_pExaltationForgeDialogController = std::make_shared<TExaltationForgeDialogController>(
        m_pClientOptions, m_pQmlEngine, m_pDialogPlaceholderItem);
    TExaltationForgeDialogController &forge = *m_pExaltationForgeDialogController;
    // Ownership of each page passes to the dialog. Fusion and transfer share the client's options,
    // while conversion and history are built without them.
    forge.installPage(TExaltationForgeDialogController::Fusion,
        std::make_unique<exaltation::TExaltationForgeFusionPageController>(m_pClientOptions));
    forge.installPage(TExaltationForgeDialogController::Transfer,
        std::make_unique<exaltation::TExaltationForgeTransferPageController>(m_pClientOptions));
    forge.installPage(TExaltationForgeDialogController::Conversion,
        std::make_unique<exaltation::TExaltationForgeConversionPageController>());
    forge.installPage(TExaltationForgeDialogController::History,
        std::make_unique<exaltation::TExaltationForgeHistoryPageController>());
    connectBothWays(m_pGameActionRouter->getInternalRouter().get(), &forge);
}

void TGameClient::handExaltationForgeGameSession()
{
    // Before the dialog is made there is nothing to connect, and the call simply has no effect.
    if (m_pExaltationForgeDialogController)
        m_pExaltationForgeDialogController->connectToGameSession(m_pCurrentGameSession);
}

} // namespace dravo::client
