#pragma once

#include "gamewindow/sidebar/TSessionOpenedSidebarWidgetCollection.h"

#include <memory>

class QQuickItem;

namespace dravo::trade {

class TPlayerTradeController;

// The player trade widget: made anew with every own offer, so that the
// accept button comes back; removed when the trade ends on either side.
class TPlayerTradeWidgetCollection : public gamewindow::TSessionOpenedSidebarWidgetCollection {
    Q_OBJECT

public:
    static constexpr gamewindow::EWidgetType WidgetType = 9;

    TPlayerTradeWidgetCollection(
        std::shared_ptr<gamewindow::TSidebarManager> pSidebarManager, QQuickItem *pGameWindowQuickItem);

    TPlayerTradeController *widget() const;

private:
    void connectToGameSession(
        game::IGameSession &session, ::shared::TQtConnectionManager &connections) override;
    std::unique_ptr<gamewindow::TSidebarWidgetControllerBase> makeWidget() override;

    QQuickItem *m_pGameWindowQuickItem;
};

} // namespace dravo::trade
