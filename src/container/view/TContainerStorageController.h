#pragma once

#include "container/storage/TContainer.h"
#include "gamewindow/sidebar/ISidebarWidgetCollection.h"
#include "gamewindow/sidebar/SidebarTypes.h"
#include "input/gameactions/IGameAction.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>

class QQuickItem;

namespace dravo::config {
class TClientOptions;
}

namespace dravo::gamewindow {
class TSidebarManager;
class TSidebarWidgetControllerBase;
} // namespace dravo::gamewindow

namespace dravo::input {
class TMouseInputToGameActionMapper;
}

namespace dravo::container {

class TContainerController;
class TContainerStorage;

// One window per open container of the running session. Windows come and go
// with the containers; once the session has ramped up, each new window is
// placed into the sidebar with the most room, one per turn of the event loop,
// so a packet opening many containers does not lay out the sidebars at once.
class TContainerStorageController : public QObject, public gamewindow::ISidebarWidgetCollection {
    Q_OBJECT

public:
    TContainerStorageController(std::shared_ptr<gamewindow::TSidebarManager> pSidebarManager,
        std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper,
        std::shared_ptr<config::TClientOptions> pClientOptions, QQuickItem *pParentItem);
    ~TContainerStorageController() override;

    // The windows by container id, in ascending id order.
    const std::map<TContainerID, std::shared_ptr<TContainerController>> &windows() const { return m_Windows; }
    const std::deque<TContainerID> &displayQueue() const { return m_DisplayQueue; }

    gamewindow::EWidgetType widgetType() const override { return gamewindow::widgettype::Container; }
    std::map<std::int32_t, gamewindow::TSidebarWidgetControllerBase *> openWidgets() const override;
    std::shared_ptr<input::IGameAction> makeReopenAction(
        gamewindow::TSidebarID sidebarId, std::uint8_t instance) const override;
    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession,
        std::shared_ptr<config::TSidebarOptions> pSidebarOptions = nullptr) override;
    // The windows follow the session, not the widgets manager: a session
    // change drops them in `setGameSession`, the server closes them otherwise.
    void closeAllWidgets() override { }
    // Open windows leave the sidebars while a stored layout comes back; those
    // it does not place are placed as new ones after the ramp-up.
    void beginLayoutRestore() override;
    void finishLayoutRestore() override;
    void updateWithTimestamp(::shared::TMilliseconds) override { }

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void containerRemovedFromStorage();

public slots:
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction) override;
    void onLoginRampUpFinished();

private slots:
    void onContainerUpdated(dravo::container::TContainerID ContainerID, bool IsNewContainer);
    void onContainerRemoved(dravo::container::TContainerID ContainerID);
    void onOptionsChanged();
    void onDisplayContainerAsynchronousTriggerd();
    void onManualSortModeChanged();

private:
    std::shared_ptr<TContainerController> makeWindow(TContainerID containerID);
    void updateWindow(TContainerID containerID, bool isNew);
    void queueForDisplay(TContainerID containerID);
    void queueUnplacedWindows();
    void dropVanishedWindows();
    void openInSidebar(gamewindow::TSidebarID sidebarID, TContainerID containerID);

    ::shared::TQtConnectionManager m_SessionConnections;
    std::shared_ptr<gamewindow::TSidebarManager> m_pSidebarManager;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMouseMapper;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<TContainerStorage> m_pContainerStorage;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    QQuickItem *m_pParentItem;
    std::map<TContainerID, std::shared_ptr<TContainerController>> m_Windows;
    bool m_LoginRampUpFinished = false;
    bool m_RestoringLayout = false;
    QTimer m_DisplayTimer;
    std::deque<TContainerID> m_DisplayQueue;
};

} // namespace dravo::container
