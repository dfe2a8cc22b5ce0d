// The cyclopedia dialog: made once, handed every session, opened by the
// open-cyclopedia action from its buttons and other views.
#include "bossbestiary/view/TBossSlotsDialogController.h"
#include "bossbestiary/view/TBosscodexDialogController.h"
#include "client/gameclient/InternalRouterConnection.h"
#include "client/gameclient/TGameClient.h"
#include "cyclopedia/view/dialog/TCyclopediaDialogController.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "session/gameactionrouter/TGameActionRouter.h"

namespace dravo::client {

void TGameClient::createCyclopediaDialog()
{
    m_pCyclopediaDialogController = std::make_shared<cyclopedia::TCyclopediaDialogController>(
        m_pClientOptions, m_pQmlEngine, m_pDialogPlaceholderItem);
    m_pCyclopediaDialogController->installTab(cyclopedia::TCyclopediaDialogController::Bosscodex,
        std::make_unique<bossbestiary::TBosscodexDialogController>(
            std::make_shared<gamewindow::TMessageDialogController>(m_pQmlEngine, m_pDialogPlaceholderItem)));
    m_pCyclopediaDialogController->installTab(cyclopedia::TCyclopediaDialogController::BossSlots,
        std::make_unique<bossbestiary::TBossSlotsDialogController>());
    connectBothWays(m_pGameActionRouter->getInternalRouter().get(), m_pCyclopediaDialogController.get());
}

void TGameClient::handCyclopediaGameSession()
{
    if (!m_pCyclopediaDialogController)
        return;
    m_pCyclopediaDialogController->connectToGameSession(m_pCurrentGameSession);
    m_pCyclopediaDialogController->connectToPremiumTimeStorage(m_pPremiumTimeStorage);
}

} // namespace dravo::client
