#pragma once

#include "gamewindow/sidebar/ISidebarWidgetCollection.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QObject>

#include <memory>

class QQuickItem;

namespace dravo::gamewindow {
class TSidebarManager;
class TSidebarWidgetsManager;
} // namespace dravo::gamewindow

namespace dravo::input {
class TEventFilterManager;
}

namespace dravo::trade {

class TNPCTradeController;

// The NPC trade widget: opened when a trader shows his goods (a second offer
// keeps the open widget), removed when the trade ends on either side, and
// never kept in a stored layout.
class TNPCTradeWidgetCollection : public QObject, public gamewindow::ISidebarWidgetCollection {
    Q_OBJECT

public:
    static constexpr gamewindow::EWidgetType WidgetType = 7;

    TNPCTradeWidgetCollection(std::shared_ptr<gamewindow::TSidebarManager> pSidebarManager,
        QQuickItem *pGameWindowQuickItem, std::shared_ptr<input::TEventFilterManager> pEventFilterManager);
    ~TNPCTradeWidgetCollection() override;

    gamewindow::EWidgetType widgetType() const override { return WidgetType; }
    std::map<std::int32_t, gamewindow::TSidebarWidgetControllerBase *> openWidgets() const override;
    std::shared_ptr<input::IGameAction> makeReopenAction(
        gamewindow::TSidebarID sidebarId, std::uint8_t instance) const override;
    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession,
        std::shared_ptr<config::TSidebarOptions> pSidebarOptions) override;
    void closeAllWidgets() override;
    void beginLayoutRestore() override { }
    void finishLayoutRestore() override { }
    void handleGameAction(std::shared_ptr<input::IGameAction>) override { }
    void updateWithTimestamp(::shared::TMilliseconds) override { }

    TNPCTradeController *widget() const { return m_pWidget.get(); }

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

private slots:
    void onOpenRequest();

private:
    std::shared_ptr<gamewindow::TSidebarManager> m_pSidebarManager;
    QQuickItem *m_pGameWindowQuickItem;
    std::shared_ptr<input::TEventFilterManager> m_pEventFilterManager;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::unique_ptr<TNPCTradeController> m_pWidget;
    ::shared::TQtConnectionManager m_SessionConnections;
};

// Hands the widgets manager the NPC trade widget.
void addNPCTradeSidebarWidget(
    gamewindow::TSidebarWidgetsManager &widgetsManager, std::shared_ptr<TNPCTradeWidgetCollection> pTrade);

} // namespace dravo::trade
