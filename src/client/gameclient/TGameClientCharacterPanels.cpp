/*
 * Sets up the player state display and the cooldown bar, then gives them the current game session.
 * createCharacterPanels() needs the status bar and game window controllers to exist already. The
 * session is handed over separately and can be passed again when it changes.
 */
#include "client/gameclient/ImageProviders.h"
#include "client/gameclient/TGameClient.h"
#include "container/view/inventory/TPlayerInventoryAndStatusController.h"
#include "game/view/cooldowns/TCooldownBarController.h"
#include "game/view/statusbar/TStatusBarController.h"
#include "gamewindow/gamewindow/TGameWindowController.h"

#include <QQuickItem>

namespace dravo::client {

void TGameClient::createCharacterPanels()
{
    // The status bar shows the states the inventory panel collects; its view
    // stands above the status bar's, so the client joins the two.
    m_pStatusBarPlayerStates =
        std::make_unique<container::TPlayerInventoryAndStatusController>(m_pClientOptions);
    container::TPlayerInventoryAndStatusController *pStates = m_pStatusBarPlayerStates.get();
    game::TStatusBarController *pStatusBar = m_pStatusBarController.get();
    // The status bar is the context object, so the connection ends when either side is destroyed
    // and the captured pointers are not used afterwards.
    connect(pStates, &container::TPlayerInventoryAndStatusController::playerStatesChanged, pStatusBar,
        [pStates, pStatusBar] { pStatusBar->setPlayerStates(pStates->playerStates()); });

    QQuickItem *pGameWindowItem = m_pGameWindowController->getGameWindowItem();
    auto *pCooldownBar = pGameWindowItem->findChild<QQuickItem *>(QStringLiteral("cooldownBar"));
    // Not fatal: the controller is still built, with a null item.
    if (pCooldownBar == nullptr)
        qWarning().noquote() << "The game window has no cooldownBar item: cooldowns are not shown";
    m_pCooldownBarController = std::make_shared<game::TCooldownBarController>(
        m_pSpellInfoStorage, pCooldownBar, spellIcon20FrameCount);
    m_pCooldownBarController->createSpellGroupCooldownModels();
}

void TGameClient::handCharacterPanelsGameSession()
{
    // Tolerates panels not created yet.
    if (m_pStatusBarPlayerStates)
        m_pStatusBarPlayerStates->connectToGameSession(m_pCurrentGameSession);
    if (m_pStatusBarController)
        m_pStatusBarController->setGameSession(m_pCurrentGameSession);
    if (m_pCooldownBarController)
        m_pCooldownBarController->setGameSession(m_pCurrentGameSession);
}

} // namespace dravo::client
