// The tutorial plays with options of its own: the mode switcher swaps them in
// and out, and the sidebars follow the options in force.
#include "client/gameclient/TGameClient.h"
#include "game/modeswitcher/TClientOptionsModeSwitcher.h"
#include "gamewindow/sidebar/TSidebarPanelsManager.h"
#include "gamewindow/sidebar/TSidebarWidgetsManager.h"
#include "session/gameactionrouter/TGameActionRouter.h"
#include "session/gameactionrouter/TInternalGameActionRouter.h"

namespace dravo::client {

void TGameClient::createClientOptionsModeSwitcher()
{
    using config::TClientOptionsModeSwitcher;
    m_pClientOptionsModeSwitcher = std::make_shared<TClientOptionsModeSwitcher>(m_pClientOptions);
    m_pClientOptionsModeSwitcher->connectToGameSession(m_pCurrentGameSession);
    connect(m_pGameActionRouter->getInternalRouter().get(),
        &game::TInternalGameActionRouter::publishGameActionInternal, m_pClientOptionsModeSwitcher.get(),
        &TClientOptionsModeSwitcher::handleGameAction);
}

void TGameClient::connectClientOptionsModeSwitcherToSidebars()
{
    using config::TClientOptionsModeSwitcher;
    // The widgets come back before the panels are put in order.
    connect(m_pClientOptionsModeSwitcher.get(),
        &TClientOptionsModeSwitcher::configureSidebarFromClientOptions, m_pSidebarWidgetsManager.get(),
        &gamewindow::TSidebarWidgetsManager::restoreSidebarConfigurationFromOptions);
    connect(m_pClientOptionsModeSwitcher.get(),
        &TClientOptionsModeSwitcher::configureSidebarFromClientOptions, m_pSidebarPanelsManager.get(),
        &gamewindow::TSidebarPanelsManager::reorderPanelsFromOptions);
}

} // namespace dravo::client
