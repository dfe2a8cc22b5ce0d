#include "container/view/ContainerSidebarWidgets.h"

#include "container/handlers/TContainerProtocolMessageHandler.h"
#include "container/view/TContainerStorageController.h"
#include "container/view/depotsearch/TDepotSearchWidgetController.h"
#include "game/IGameSession.h"
#include "gamewindow/sidebar/TSidebarManager.h"
#include "gamewindow/sidebar/TSidebarWidgetsManager.h"
#include "shared/exception/MessageHandlingBoundary.h"

#include <QLoggingCategory>
#include <QTimer>

namespace dravo::container {

namespace {

Q_LOGGING_CATEGORY(depotSearchWidgetLog, "dravo.gamewindow.depotsearch")

} // namespace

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
    std::shared_ptr<TDepotSearchWidgetCollection> pDepotSearch)
{
    QObject::connect(pDepotSearch.get(), &TDepotSearchWidgetCollection::publishGameAction, &widgetsManager,
        &gamewindow::TSidebarWidgetsManager::publishGameAction);
    widgetsManager.addWidgetCollection(std::move(pDepotSearch));
}

TDepotSearchWidgetCollection::TDepotSearchWidgetCollection(
    std::shared_ptr<gamewindow::TSidebarManager> pSidebarManager, QQuickItem *pGameWindowQuickItem,
    std::shared_ptr<input::TEventFilterManager> pEventFilterManager,
    std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper,
    std::shared_ptr<config::TClientOptions> pClientOptions)
    : m_pSidebarManager(std::move(pSidebarManager))
    , m_pGameWindowQuickItem(pGameWindowQuickItem)
    , m_pEventFilterManager(std::move(pEventFilterManager))
    , m_pMouseMapper(std::move(pMouseMapper))
    , m_pClientOptions(std::move(pClientOptions))
{
}

TDepotSearchWidgetCollection::~TDepotSearchWidgetCollection()
{
    m_SessionConnections.disconnectAll();
    closeAllWidgets();
}

std::map<std::int32_t, gamewindow::TSidebarWidgetControllerBase *>
TDepotSearchWidgetCollection::openWidgets() const
{
    if (!m_pWidget)
        return {};
    return { { 0, m_pWidget.get() } };
}

std::shared_ptr<input::IGameAction> TDepotSearchWidgetCollection::makeReopenAction(
    gamewindow::TSidebarID, std::uint8_t) const
{
    // A depot search is never reopened from a stored layout.
    return nullptr;
}

void TDepotSearchWidgetCollection::setGameSession(
    std::shared_ptr<game::IGameSession> pGameSession, std::shared_ptr<config::TSidebarOptions>)
{
    closeAllWidgets();
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    const auto pHandler = m_pGameSession ? m_pGameSession->getContainerProtocolMessageHandler() : nullptr;
    if (!pHandler)
        return;
    m_SessionConnections.add(
        connect(pHandler.get(), &TContainerProtocolMessageHandler::requestOpenDepotSearchWidget, this,
            &TDepotSearchWidgetCollection::onDepotSearchWidgetOpenRequest));
    m_SessionConnections.add(
        connect(pHandler.get(), &TContainerProtocolMessageHandler::requestCloseDepotSearchWidget, this,
            &TDepotSearchWidgetCollection::onDepotSearchWidgetCloseRequest));
}

void TDepotSearchWidgetCollection::onDepotSearchWidgetOpenRequest()
{
    if (m_pWidget || !m_pSidebarManager)
        return;
    shared::handleCatchingExceptions(depotSearchWidgetLog(), "Opening the depot search", [this] {
        auto pWidget = std::make_unique<TDepotSearchWidgetController>(m_pGameWindowQuickItem,
            m_pSidebarManager->qmlEngine(), m_pEventFilterManager, m_pMouseMapper, m_pClientOptions);
        TDepotSearchWidgetController *pRaw = pWidget.get();
        connect(pRaw, &TDepotSearchWidgetController::publishGameAction, this,
            &TDepotSearchWidgetCollection::publishGameAction);
        // The widget announces its close from its own slot, so it goes a turn later.
        connect(
            pRaw, &TDepotSearchWidgetController::widgetClosed, this,
            [this, pRaw] {
                if (m_pWidget.get() == pRaw)
                    closeAllWidgets();
            },
            Qt::QueuedConnection);
        m_pWidget = std::move(pWidget);
        pRaw->initializeWidget(m_pGameSession);
        m_pSidebarManager->addWidget(gamewindow::NoSidebar, pRaw);
        pRaw->showWidget();
        pRaw->takeFocus();
        QTimer::singleShot(0, pRaw, &TDepotSearchWidgetController::requestWidgetControlToTakeFocus);
        emit widgetsChanged();
    });
}

void TDepotSearchWidgetCollection::onDepotSearchWidgetCloseRequest()
{
    closeAllWidgets();
}

void TDepotSearchWidgetCollection::closeAllWidgets()
{
    if (!m_pWidget)
        return;
    const std::unique_ptr<TDepotSearchWidgetController> pWidget = std::move(m_pWidget);
    if (m_pSidebarManager)
        m_pSidebarManager->removeWidget(pWidget.get());
    emit widgetsChanged();
}

} // namespace dravo::container
