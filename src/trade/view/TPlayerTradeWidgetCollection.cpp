/*
 * Ties the player trade widget to the session: the trade message handler's signals open and close
 * it, and makeWidget supplies the controller whenever a new one is needed.
 */
#include "trade/view/TPlayerTradeWidgetCollection.h"

#include "game/IGameSession.h"
#include "gamewindow/sidebar/TSidebarManager.h"
#include "trade/handlers/TPlayerTradeProtocolMessageHandler.h"
#include "trade/view/TPlayerTradeController.h"

namespace dravo::trade {

TPlayerTradeWidgetCollection::TPlayerTradeWidgetCollection(
    std::shared_ptr<gamewindow::TSidebarManager> pSidebarManager, QQuickItem *pGameWindowQuickItem)
    : TSessionOpenedSidebarWidgetCollection(
          WidgetType, std::move(pSidebarManager), "Opening the player trade")
    , m_pGameWindowQuickItem(pGameWindowQuickItem)
{
}

TPlayerTradeController *TPlayerTradeWidgetCollection::widget() const
{
    // The static_cast holds because makeWidget creates nothing but TPlayerTradeController; a null
    // pointer stays null.
    return static_cast<TPlayerTradeController *>(openWidgetBase());
}

void TPlayerTradeWidgetCollection::connectToGameSession(
    game::IGameSession &session, ::shared::TQtConnectionManager &connections)
{
    const auto pHandler = session.getPlayerTradeProtocolMessageHandler();
    // Without a handler nothing is connected, so this session opens no trade widget by signal.
    if (!pHandler)
        return;
    // Every own offer starts the trade again, with a new widget.
    connections.add(connect(
        pHandler.get(), &TPlayerTradeProtocolMessageHandler::requestOpenPlayerTradeWidget, this, [this] {
            // Closing has to come first: closeAllWidgets after openWidget would also take away the
            // new widget.
            closeAllWidgets();
            openWidget();
        }));
    connections.add(
        connect(pHandler.get(), &TPlayerTradeProtocolMessageHandler::requestClosePlayerTradeWidget, this,
            &TPlayerTradeWidgetCollection::closeAllWidgets));
}

std::unique_ptr<gamewindow::TSidebarWidgetControllerBase> TPlayerTradeWidgetCollection::makeWidget()
{
    return std::make_unique<TPlayerTradeController>(m_pGameWindowQuickItem, sidebarManager().qmlEngine());
}

} // namespace dravo::trade
