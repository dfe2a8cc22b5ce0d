/*
 * Connects the container windows and the depot search to the sidebars. The container storage
 * controller is wired to the widgets manager and then handed over to it. The depot search
 * collection instead listens to the session's container protocol handler, whose open and close
 * requests reach the base class, which in turn uses `makeWidget` and `placeWidget` for the
 * concrete widget.
 */
#include "container/view/ContainerSidebarWidgets.h"

#include "container/handlers/TContainerProtocolMessageHandler.h"
#include "container/view/TContainerStorageController.h"
#include "container/view/depotsearch/TDepotSearchWidgetController.h"
#include "game/IGameSession.h"
#include "gamewindow/sidebar/TSidebarManager.h"
#include "gamewindow/sidebar/TSidebarWidgetsManager.h"

#include <QTimer>

namespace dravo::container {

void addContainerSidebarWidgets(gamewindow::TSidebarWidgetsManager &widgetsManager,
    std::shared_ptr<TContainerStorageController> pContainers)
{
    // Both connections are made before the pointer is moved into the manager below, since
    // `pContainers` is empty afterwards. A removed container thus leads to the open widgets being
    // saved again.
    QObject::connect(pContainers.get(), &TContainerStorageController::containerRemovedFromStorage,
        &widgetsManager, &gamewindow::TSidebarWidgetsManager::saveCurrentOpenWidgets);
    QObject::connect(pContainers.get(), &TContainerStorageController::publishGameAction, &widgetsManager,
        &gamewindow::TSidebarWidgetsManager::publishGameAction);
    widgetsManager.addWidgetCollection(std::move(pContainers));
}

TDepotSearchWidgetCollection::TDepotSearchWidgetCollection(
    std::shared_ptr<gamewindow::TSidebarManager> pSidebarManager, QQuickItem *pGameWindowQuickItem,
    std::shared_ptr<input::TEventFilterManager> pEventFilterManager,
    std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper,
    std::shared_ptr<config::TClientOptions> pClientOptions, TWorldTraderNames worldTraders)
    : TSessionOpenedSidebarWidgetCollection(
          WidgetType, std::move(pSidebarManager), "Opening the depot search")
    , m_pGameWindowQuickItem(pGameWindowQuickItem)
    , m_pEventFilterManager(std::move(pEventFilterManager))
    , m_pMouseMapper(std::move(pMouseMapper))
    , m_pClientOptions(std::move(pClientOptions))
    , m_WorldTraders(std::move(worldTraders))
{
}

TDepotSearchWidgetController *TDepotSearchWidgetCollection::widget() const
{
    // The cast is unchecked and relies on `makeWidget` creating nothing but this controller type;
    // a null pointer stays null.
    return static_cast<TDepotSearchWidgetController *>(openWidgetBase());
}

void TDepotSearchWidgetCollection::connectToGameSession(
    game::IGameSession &session, ::shared::TQtConnectionManager &connections)
{
    const auto pHandler = session.getContainerProtocolMessageHandler();
    // Without a handler the session never opens or closes the search. The connections go into the
    // list passed in, so whoever holds that list can end them together.
    if (!pHandler)
        return;
    connections.add(connect(pHandler.get(), &TContainerProtocolMessageHandler::requestOpenDepotSearchWidget,
        this, &TDepotSearchWidgetCollection::openWidget));
    connections.add(connect(pHandler.get(), &TContainerProtocolMessageHandler::requestCloseDepotSearchWidget,
        this, &TDepotSearchWidgetCollection::closeAllWidgets));
}

std::unique_ptr<gamewindow::TSidebarWidgetControllerBase> TDepotSearchWidgetCollection::makeWidget()
{
    return std::make_unique<TDepotSearchWidgetController>(m_pGameWindowQuickItem,
        sidebarManager().qmlEngine(), m_pEventFilterManager, m_pMouseMapper, m_pClientOptions,
        m_WorldTraders);
}

void TDepotSearchWidgetCollection::placeWidget(gamewindow::TSidebarWidgetControllerBase &widget)
{
    auto &search = static_cast<TDepotSearchWidgetController &>(widget);
    // The search belongs to no sidebar, so it is registered under `NoSidebar` and has to be shown
    // explicitly.
    sidebarManager().addWidget(gamewindow::NoSidebar, &search);
    search.showWidget();
    search.takeFocus();
    // A zero timer runs the second focus request on a later turn of the event loop, after the
    // current call has returned. With `search` as its context object, the call is dropped if the
    // widget is destroyed first.
    QTimer::singleShot(0, &search, &TDepotSearchWidgetController::requestWidgetControlToTakeFocus);
}

} // namespace dravo::container
