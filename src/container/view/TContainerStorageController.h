#pragma once

#include "gamewindow/sidebar/ISidebarWidgetCollection.h"
#include "gamewindow/sidebar/SidebarTypes.h"

#include <QObject>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>

namespace dravo::gamewindow {
class TSidebarManager;
class TSidebarWidgetControllerBase;
} // namespace dravo::gamewindow

namespace dravo::container {

// The container widgets as the sidebar layout sees them: which are open,
// whether newly opened ones are placed automatically, and the queue of those
// waiting for a place. The container widgets themselves come with the
// container subsystem's window; until then no container is ever open.
class TContainerStorageController : public QObject, public gamewindow::ISidebarWidgetCollection {
    Q_OBJECT

public:
    explicit TContainerStorageController(
        std::shared_ptr<gamewindow::TSidebarManager> pSidebarManager = nullptr);

    // The open container widgets by container id, in ascending id order.
    const std::map<std::uint8_t, gamewindow::TSidebarWidgetControllerBase *> &containers() const
    {
        return m_Containers;
    }
    bool isAutomaticPlacementEnabled() const { return m_AutomaticPlacement; }
    void setAutomaticPlacementEnabled(bool enabled) { m_AutomaticPlacement = enabled; }
    void queueForAutomaticPlacement(std::uint8_t containerId);
    const std::deque<std::uint8_t> &placementQueue() const { return m_PlacementQueue; }

    gamewindow::EWidgetType widgetType() const override { return gamewindow::widgettype::Container; }
    std::map<std::int32_t, gamewindow::TSidebarWidgetControllerBase *> openWidgets() const override;
    std::shared_ptr<input::IGameAction> makeReopenAction(
        gamewindow::TSidebarID sidebarId, std::uint8_t instance) const override;
    void setGameSession(
        std::shared_ptr<game::IGameSession>, std::shared_ptr<config::TSidebarOptions>) override
    {
    }
    // Containers stay open when the sessions switch: the server closes them.
    void closeAllWidgets() override { }
    // Open containers leave the sidebars while a stored layout comes back;
    // those it does not place are placed automatically after.
    void beginLayoutRestore() override;
    void finishLayoutRestore() override;
    void handleGameAction(std::shared_ptr<input::IGameAction>) override { }
    void updateWithTimestamp(::shared::TMilliseconds) override { }

signals:
    void containerRemovedFromStorage();

private:
    std::shared_ptr<gamewindow::TSidebarManager> m_pSidebarManager;
    std::map<std::uint8_t, gamewindow::TSidebarWidgetControllerBase *> m_Containers;
    std::deque<std::uint8_t> m_PlacementQueue;
    bool m_AutomaticPlacement = true;
};

} // namespace dravo::container
