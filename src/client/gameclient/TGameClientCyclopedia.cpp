// The cyclopedia dialog: made once, handed every session, opened by the
// open-cyclopedia action from its buttons and other views.
#include "client/gameclient/InternalRouterConnection.h"
#include "client/gameclient/TGameClient.h"
#include "cyclopedia/view/dialog/TCyclopediaDialogController.h"
#include "cyclopedia/view/houses/THousesInfoDialogController.h"
#include "cyclopedia/view/iteminfo/TItemInfoDialogController.h"
#include "session/gameactionrouter/TGameActionRouter.h"

namespace dravo::client {

void TGameClient::createCyclopediaDialog()
{
    m_pCyclopediaDialogController = std::make_shared<cyclopedia::TCyclopediaDialogController>(
        m_pClientOptions, m_pQmlEngine, m_pDialogPlaceholderItem);
    auto pItemInfo =
        std::make_unique<cyclopedia::TItemInfoDialogController>(getAppearancesManager(), m_pClockService);
    connect(pItemInfo.get(), &cyclopedia::TItemInfoDialogController::publishGameAction,
        m_pCyclopediaDialogController.get(), &cyclopedia::TCyclopediaDialogController::publishGameAction);
    m_pCyclopediaDialogController->installTab(
        cyclopedia::TCyclopediaDialogController::ItemInfo, std::move(pItemInfo));
    connectBothWays(m_pGameActionRouter->getInternalRouter().get(), m_pCyclopediaDialogController.get());
    installCyclopediaHousesTab();
}

void TGameClient::installCyclopediaHousesTab()
{
    auto pHouses =
        std::make_unique<cyclopedia::THousesInfoDialogController>(m_pQmlEngine, m_pDialogPlaceholderItem);
    QObject::connect(pHouses.get(), &cyclopedia::THousesInfoDialogController::publishGameAction,
        m_pCyclopediaDialogController.get(), &cyclopedia::TCyclopediaDialogController::publishGameAction);
    m_pCyclopediaDialogController->installTab(
        cyclopedia::TCyclopediaDialogController::Houses, std::move(pHouses));
}

void TGameClient::handCyclopediaGameSession()
{
    if (!m_pCyclopediaDialogController)
        return;
    m_pCyclopediaDialogController->connectToGameSession(m_pCurrentGameSession);
    m_pCyclopediaDialogController->connectToPremiumTimeStorage(m_pPremiumTimeStorage);
}

} // namespace dravo::client
