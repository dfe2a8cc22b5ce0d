#pragma once

#include "shared/qtconnection/TQtConnectionManager.h"

#include <QObject>

#include <memory>

namespace dravo::config {
class TClientOptions;
}

namespace dravo::game {
class IGameSession;
}

namespace dravo::gamewindow {
class TSidebarWidgetsManager;
}

namespace dravo::input {
class TEventFilterManager;
}

namespace dravo::container {

class TContainerStorageController;

// Hands the widgets manager the container storage as the owner of the
// container widgets.
void addContainerSidebarWidgets(gamewindow::TSidebarWidgetsManager &widgetsManager,
    std::shared_ptr<TContainerStorageController> pContainers);

// Tells the widgets manager how the depot search widget is made.
void addDepotSearchSidebarWidget(gamewindow::TSidebarWidgetsManager &widgetsManager,
    std::shared_ptr<input::TEventFilterManager> pEventFilterManager,
    std::shared_ptr<config::TClientOptions> pClientOptions);

// Opens the depot search widget when the server starts a depot search, and
// removes it when the server ends the search; a second start keeps the open
// widget.
class TDepotSearchWidgetRequests : public QObject {
    Q_OBJECT

public:
    explicit TDepotSearchWidgetRequests(gamewindow::TSidebarWidgetsManager &widgetsManager);
    ~TDepotSearchWidgetRequests() override;

    void connectToGameSession(const std::shared_ptr<game::IGameSession> &pGameSession);

private:
    void onOpenRequest();
    void onCloseRequest();

    gamewindow::TSidebarWidgetsManager &m_WidgetsManager;
    ::shared::TQtConnectionManager m_SessionConnections;
};

} // namespace dravo::container
