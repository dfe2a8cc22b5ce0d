#pragma once

#include "gamewindow/sidebar/ISidebarWidgetCollection.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QObject>

#include <memory>

namespace dravo::gamewindow {

class TSidebarManager;
class TSidebarWidgetsManager;

// The one widget of a kind that the server opens and ends, such as the depot
// search or a trader's goods: a second open keeps the open widget, the
// player's close, the server's end and a new session remove it, and a stored
// layout never opens it again. A feature says which of the session's signals
// open and end it and how the widget is made.
class TSessionOpenedSidebarWidgetCollection : public QObject, public ISidebarWidgetCollection {
    Q_OBJECT

public:
    ~TSessionOpenedSidebarWidgetCollection() override;

    EWidgetType widgetType() const override { return m_WidgetType; }
    std::map<std::int32_t, TSidebarWidgetControllerBase *> openWidgets() const override;
    std::shared_ptr<input::IGameAction> makeReopenAction(
        TSidebarID sidebarId, std::uint8_t instance) const override;
    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession,
        std::shared_ptr<config::TSidebarOptions> pSidebarOptions) override;
    void closeAllWidgets() override;
    void beginLayoutRestore() override { }
    void finishLayoutRestore() override { }
    void handleGameAction(std::shared_ptr<input::IGameAction>) override { }
    void updateWithTimestamp(::shared::TMilliseconds) override { }

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    void openWidget();

protected:
    // The opening's name is what the log says when making the widget fails.
    TSessionOpenedSidebarWidgetCollection(
        EWidgetType widgetType, std::shared_ptr<TSidebarManager> pSidebarManager, const char *openingName);

    TSidebarWidgetControllerBase *openWidgetBase() const { return m_pWidget.get(); }
    TSidebarManager &sidebarManager() const { return *m_pSidebarManager; }

private:
    // Connects the session's requests to openWidget and closeAllWidgets.
    virtual void connectToGameSession(
        game::IGameSession &session, ::shared::TQtConnectionManager &connections) = 0;
    virtual std::unique_ptr<TSidebarWidgetControllerBase> makeWidget() = 0;
    // Puts the new widget, already given the session, where there is room and shows it.
    virtual void placeWidget(TSidebarWidgetControllerBase &widget);

    EWidgetType m_WidgetType;
    std::shared_ptr<TSidebarManager> m_pSidebarManager;
    const char *m_OpeningName;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::unique_ptr<TSidebarWidgetControllerBase> m_pWidget;
    ::shared::TQtConnectionManager m_SessionConnections;
};

// Hands the widgets manager such a widget's owner and passes its game actions on.
void addSessionOpenedSidebarWidget(TSidebarWidgetsManager &widgetsManager,
    std::shared_ptr<TSessionOpenedSidebarWidgetCollection> pCollection);

} // namespace dravo::gamewindow
