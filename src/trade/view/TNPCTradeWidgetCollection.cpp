/*
 * Ties the NPC trade widget to the session's NPC trade handler: its open request runs openWidget,
 * its close request closeAllWidgets. The widget itself comes from makeWidget, which combines the
 * window item and event filter manager kept since construction with the QML engine, asked from the
 * sidebar manager at each creation.
 */
#include "trade/view/TNPCTradeWidgetCollection.h"

#include "game/IGameSession.h"
#include "gamewindow/sidebar/TSidebarManager.h"
#include "trade/handlers/TNPCTradeProtocolMessageHandler.h"
#include "trade/view/TNPCTradeController.h"

namespace dravo::trade {

TNPCTradeWidgetCollection::TNPCTradeWidgetCollection(
    std::shared_ptr<gamewindow::TSidebarManager> pSidebarManager, QQuickItem *pGameWindowQuickItem,
    std::shared_ptr<input::TEventFilterManager> pEventFilterManager)
    : TSessionOpenedSidebarWidgetCollection(WidgetType, std::move(pSidebarManager), "Opening the NPC trade")
    , m_pGameWindowQuickItem(pGameWindowQuickItem)
    , m_pEventFilterManager(std::move(pEventFilterManager))
{
}

TNPCTradeController *TNPCTradeWidgetCollection::widget() const
{
    // The cast is unchecked and relies on makeWidget creating nothing but TNPCTradeController; a
    // null base pointer stays null.
    return static_cast<TNPCTradeController *>(openWidgetBase());
}

void TNPCTradeWidgetCollection::connectToGameSession(
    game::IGameSession &session, ::shared::TQtConnectionManager &connections)
{
    const auto pHandler = session.getNPCTradeProtocolMessageHandler();
    if (!pHandler)
        return;
    // Both connections go into the caller's manager, so they can be cut together.
    connections.add(connect(pHandler.get(), &TNPCTradeProtocolMessageHandler::requestOpenNPCTradeWidget, this,
        &TNPCTradeWidgetCollection::openWidget));
    connections.add(connect(pHandler.get(), &TNPCTradeProtocolMessageHandler::requestCloseNPCTradeWidget,
        this, &TNPCTradeWidgetCollection::closeAllWidgets));
}

std::unique_ptr<gamewindow::TSidebarWidgetControllerBase> TNPCTradeWidgetCollection::makeWidget()
{
    // The filter manager is copied, not moved, because a later call needs it again.
    return std::make_unique<TNPCTradeController>(
        m_pGameWindowQuickItem, sidebarManager().qmlEngine(), m_pEventFilterManager);
}

} // namespace dravo::trade
