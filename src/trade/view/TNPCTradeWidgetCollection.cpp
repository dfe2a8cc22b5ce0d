#include "trade/view/TNPCTradeWidgetCollection.h"

#include "game/IGameSession.h"
#include "gamewindow/sidebar/TSidebarManager.h"
#include "gamewindow/sidebar/TSidebarWidgetsManager.h"
#include "shared/exception/MessageHandlingBoundary.h"
#include "trade/handlers/TNPCTradeProtocolMessageHandler.h"
#include "trade/view/TNPCTradeController.h"

#include <QLoggingCategory>

namespace dravo::trade {

namespace {

Q_LOGGING_CATEGORY(npcTradeWidgetLog, "dravo.gamewindow.npctrade")

} // namespace

void addNPCTradeSidebarWidget(
    gamewindow::TSidebarWidgetsManager &widgetsManager, std::shared_ptr<TNPCTradeWidgetCollection> pTrade)
{
    QObject::connect(pTrade.get(), &TNPCTradeWidgetCollection::publishGameAction, &widgetsManager,
        &gamewindow::TSidebarWidgetsManager::publishGameAction);
    widgetsManager.addWidgetCollection(std::move(pTrade));
}

TNPCTradeWidgetCollection::TNPCTradeWidgetCollection(
    std::shared_ptr<gamewindow::TSidebarManager> pSidebarManager, QQuickItem *pGameWindowQuickItem,
    std::shared_ptr<input::TEventFilterManager> pEventFilterManager)
    : m_pSidebarManager(std::move(pSidebarManager))
    , m_pGameWindowQuickItem(pGameWindowQuickItem)
    , m_pEventFilterManager(std::move(pEventFilterManager))
{
}

TNPCTradeWidgetCollection::~TNPCTradeWidgetCollection()
{
    m_SessionConnections.disconnectAll();
    closeAllWidgets();
}

std::map<std::int32_t, gamewindow::TSidebarWidgetControllerBase *>
TNPCTradeWidgetCollection::openWidgets() const
{
    if (!m_pWidget)
        return {};
    return { { 0, m_pWidget.get() } };
}

std::shared_ptr<input::IGameAction> TNPCTradeWidgetCollection::makeReopenAction(
    gamewindow::TSidebarID, std::uint8_t) const
{
    // A trade lasts as long as the talk with the trader; a stored layout never reopens it.
    return nullptr;
}

void TNPCTradeWidgetCollection::setGameSession(
    std::shared_ptr<game::IGameSession> pGameSession, std::shared_ptr<config::TSidebarOptions>)
{
    closeAllWidgets();
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    const auto pHandler = m_pGameSession ? m_pGameSession->getNPCTradeProtocolMessageHandler() : nullptr;
    if (!pHandler)
        return;
    m_SessionConnections.add(
        connect(pHandler.get(), &TNPCTradeProtocolMessageHandler::requestOpenNPCTradeWidget, this,
            &TNPCTradeWidgetCollection::onOpenRequest));
    m_SessionConnections.add(
        connect(pHandler.get(), &TNPCTradeProtocolMessageHandler::requestCloseNPCTradeWidget, this,
            &TNPCTradeWidgetCollection::closeAllWidgets));
}

void TNPCTradeWidgetCollection::onOpenRequest()
{
    if (m_pWidget || !m_pSidebarManager)
        return;
    shared::handleCatchingExceptions(npcTradeWidgetLog(), "Opening the NPC trade", [this] {
        auto pWidget = std::make_unique<TNPCTradeController>(
            m_pGameWindowQuickItem, m_pSidebarManager->qmlEngine(), m_pEventFilterManager);
        TNPCTradeController *pRaw = pWidget.get();
        connect(pRaw, &TNPCTradeController::publishGameAction, this,
            &TNPCTradeWidgetCollection::publishGameAction);
        // The widget announces its close from its own slot, so it goes a turn later.
        connect(
            pRaw, &TNPCTradeController::widgetClosed, this,
            [this, pRaw] {
                if (m_pWidget.get() == pRaw)
                    closeAllWidgets();
            },
            Qt::QueuedConnection);
        m_pWidget = std::move(pWidget);
        pRaw->initializeWidget(m_pGameSession);
        m_pSidebarManager->addWidgetToSidebarWithRoom(pRaw);
        pRaw->showWidget();
    });
}

void TNPCTradeWidgetCollection::closeAllWidgets()
{
    if (!m_pWidget)
        return;
    const std::unique_ptr<TNPCTradeController> pWidget = std::move(m_pWidget);
    if (m_pSidebarManager)
        m_pSidebarManager->removeWidget(pWidget.get());
}

} // namespace dravo::trade
