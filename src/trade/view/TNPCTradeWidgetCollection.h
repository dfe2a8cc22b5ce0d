#pragma once

#include "gamewindow/sidebar/TSessionOpenedSidebarWidgetCollection.h"

#include <memory>

class QQuickItem;

namespace dravo::input {
class TEventFilterManager;
}

namespace dravo::trade {

class TNPCTradeController;

// The NPC trade widget: opened when a trader shows his goods, removed when
// the trade ends on either side.
class TNPCTradeWidgetCollection : public gamewindow::TSessionOpenedSidebarWidgetCollection {
    Q_OBJECT

public:
    static constexpr gamewindow::EWidgetType WidgetType = 7;

    TNPCTradeWidgetCollection(std::shared_ptr<gamewindow::TSidebarManager> pSidebarManager,
        QQuickItem *pGameWindowQuickItem, std::shared_ptr<input::TEventFilterManager> pEventFilterManager);

    TNPCTradeController *widget() const;

private:
    void connectToGameSession(
        game::IGameSession &session, ::shared::TQtConnectionManager &connections) override;
    std::unique_ptr<gamewindow::TSidebarWidgetControllerBase> makeWidget() override;

    QQuickItem *m_pGameWindowQuickItem;
    std::shared_ptr<input::TEventFilterManager> m_pEventFilterManager;
};

} // namespace dravo::trade
