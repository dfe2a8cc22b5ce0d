#pragma once

#include "gamewindow/sidebar/ISidebarWidgetCollection.h"
#include "input/gameactions/IGameAction.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QObject>

#include <memory>

class QQuickItem;

namespace dravo::config {
class TClientOptions;
}

namespace dravo::gamewindow {
class TSidebarManager;
class TSidebarWidgetsManager;
} // namespace dravo::gamewindow

namespace dravo::input {
class TEventFilterManager;
class TMouseInputToGameActionMapper;
} // namespace dravo::input

namespace dravo::container {

class TContainerStorageController;
class TDepotSearchDetailListStorage;
class TDepotSearchWidgetController;

// Hands the widgets manager the container storage as the owner of the
// container widgets.
void addContainerSidebarWidgets(gamewindow::TSidebarWidgetsManager &widgetsManager,
    std::shared_ptr<TContainerStorageController> pContainers);

// The depot search widget: opened when the server starts a depot search
// (a second start keeps the open widget), removed when the server ends it or
// the player closes it, and never kept in a stored layout.
class TDepotSearchWidgetCollection : public QObject, public gamewindow::ISidebarWidgetCollection {
    Q_OBJECT

public:
    // A kind of its own, which the stored layouts have no name for.
    static constexpr gamewindow::EWidgetType WidgetType = 9;

    TDepotSearchWidgetCollection(std::shared_ptr<gamewindow::TSidebarManager> pSidebarManager,
        QQuickItem *pGameWindowQuickItem, std::shared_ptr<input::TEventFilterManager> pEventFilterManager,
        std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper,
        std::shared_ptr<config::TClientOptions> pClientOptions);
    ~TDepotSearchWidgetCollection() override;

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

    TDepotSearchWidgetController *widget() const { return m_pWidget.get(); }

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void widgetsChanged();

public slots:
    void onDepotSearchWidgetOpenRequest();
    void onDepotSearchWidgetCloseRequest();

private:
    std::shared_ptr<gamewindow::TSidebarManager> m_pSidebarManager;
    QQuickItem *m_pGameWindowQuickItem;
    std::shared_ptr<input::TEventFilterManager> m_pEventFilterManager;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMouseMapper;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::unique_ptr<TDepotSearchWidgetController> m_pWidget;
    ::shared::TQtConnectionManager m_SessionConnections;
};

// Hands the widgets manager the depot search widget's owner.
void addDepotSearchSidebarWidget(gamewindow::TSidebarWidgetsManager &widgetsManager,
    std::shared_ptr<TDepotSearchWidgetCollection> pDepotSearch);

} // namespace dravo::container
