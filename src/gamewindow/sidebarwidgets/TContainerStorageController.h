#pragma once

#include "gamewindow/sidebar/SidebarTypes.h"

#include <QObject>

#include <cstdint>
#include <deque>
#include <map>

namespace dravo::gamewindow {

class TSidebarWidgetControllerBase;

// The container widgets as the sidebar layout sees them: which are open,
// whether newly opened ones are placed automatically, and the queue of those
// waiting for a place. The container widgets themselves come with the
// container subsystem's window; until then no container is ever open.
class TContainerStorageController : public QObject {
    Q_OBJECT

public:
    // The open container widgets by container id, in ascending id order.
    const std::map<std::uint8_t, TSidebarWidgetControllerBase *> &containers() const { return m_Containers; }
    bool isAutomaticPlacementEnabled() const { return m_AutomaticPlacement; }
    void setAutomaticPlacementEnabled(bool enabled) { m_AutomaticPlacement = enabled; }
    void queueForAutomaticPlacement(std::uint8_t containerId);
    const std::deque<std::uint8_t> &placementQueue() const { return m_PlacementQueue; }

signals:
    void containerRemovedFromStorage();

private:
    std::map<std::uint8_t, TSidebarWidgetControllerBase *> m_Containers;
    std::deque<std::uint8_t> m_PlacementQueue;
    bool m_AutomaticPlacement = true;
};

} // namespace dravo::gamewindow
