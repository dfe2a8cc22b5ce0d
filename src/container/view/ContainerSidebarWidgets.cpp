#include "container/view/ContainerSidebarWidgets.h"

#include "container/handlers/TContainerProtocolMessageHandler.h"
#include "container/view/TContainerStorageController.h"
#include "container/view/depotsearch/TDepotSearchWidgetController.h"
#include "game/IGameSession.h"
#include "gamewindow/sidebar/TSidebarWidgetsManager.h"

namespace dravo::container {

void addContainerSidebarWidgets(gamewindow::TSidebarWidgetsManager &widgetsManager,
    std::shared_ptr<TContainerStorageController> pContainers)
{
    QObject::connect(pContainers.get(), &TContainerStorageController::containerRemovedFromStorage,
        &widgetsManager, &gamewindow::TSidebarWidgetsManager::saveCurrentOpenWidgets);
    QObject::connect(pContainers.get(), &TContainerStorageController::publishGameAction, &widgetsManager,
        &gamewindow::TSidebarWidgetsManager::publishGameAction);
    widgetsManager.addWidgetCollection(std::move(pContainers));
}

void addDepotSearchSidebarWidget(gamewindow::TSidebarWidgetsManager &widgetsManager,
    std::shared_ptr<input::TEventFilterManager> pEventFilterManager,
    std::shared_ptr<config::TClientOptions> pClientOptions)
{
    widgetsManager.registerWidget(gamewindow::widgettype::DepotSearch,
        [pEventFilterManager, pClientOptions](
            const gamewindow::TSidebarWidgetsManager::TWidgetEnvironment &in) {
            return std::make_unique<TDepotSearchWidgetController>(
                in.pGameWindowQuickItem, in.pEngine, pEventFilterManager, in.pMouseMapper, pClientOptions);
        });
}

TDepotSearchWidgetRequests::TDepotSearchWidgetRequests(gamewindow::TSidebarWidgetsManager &widgetsManager)
    : m_WidgetsManager(widgetsManager)
{
}

TDepotSearchWidgetRequests::~TDepotSearchWidgetRequests()
{
    m_SessionConnections.disconnectAll();
}

void TDepotSearchWidgetRequests::connectToGameSession(const std::shared_ptr<game::IGameSession> &pGameSession)
{
    m_SessionConnections.disconnectAll();
    const auto pHandler = pGameSession ? pGameSession->getContainerProtocolMessageHandler() : nullptr;
    if (!pHandler)
        return;
    m_SessionConnections.add(
        connect(pHandler.get(), &TContainerProtocolMessageHandler::requestOpenDepotSearchWidget, this,
            &TDepotSearchWidgetRequests::onOpenRequest));
    m_SessionConnections.add(
        connect(pHandler.get(), &TContainerProtocolMessageHandler::requestCloseDepotSearchWidget, this,
            &TDepotSearchWidgetRequests::onCloseRequest));
}

void TDepotSearchWidgetRequests::onOpenRequest()
{
    if (!m_WidgetsManager.openWidget(gamewindow::widgettype::DepotSearch))
        m_WidgetsManager.toggleWidget(gamewindow::widgettype::DepotSearch, gamewindow::NoSidebar);
}

void TDepotSearchWidgetRequests::onCloseRequest()
{
    if (m_WidgetsManager.openWidget(gamewindow::widgettype::DepotSearch))
        m_WidgetsManager.toggleWidget(gamewindow::widgettype::DepotSearch, gamewindow::NoSidebar);
}

} // namespace dravo::container
