#pragma once

#include "config/sidebar/SidebarLayoutOptions.h"
#include "gamewindow/sidebar/SidebarTypes.h"

#include <QPointer>

#include <functional>
#include <vector>

namespace dravo::gamewindow {

class TSidebarWidgetControllerBase;

// The widgets a sidebar closed to make room for one it kept in its place (a
// trade, a window opened into a full sidebar), each as the stored layout
// names it, with the row it stood in and its height, until the kept one has
// left that sidebar: then those that fit into the room it left come back.
class TWidgetsClosedForRoom {
public:
    struct TClosed {
        config::TSidebarWidgetEntry entry;
        TSidebarID sidebarId = NoSidebar;
        int row = 0;
        int height = 0;
        bool maximized = true;
        QPointer<TSidebarWidgetControllerBase> pKeptFor;
    };

    void add(TClosed closed);
    // Those closed in the sidebar for a widget that has left it since, from
    // the top down, that stand closed still and fit one below the other into
    // the room; all of them leave the list, those that do not fit stay
    // closed as the sidebar said.
    std::vector<TClosed> takeReturning(TSidebarID sidebarId, int room,
        const std::function<bool(const config::TSidebarWidgetEntry &)> &isOpen);
    // Those of sidebars that are no longer open go.
    void keepOnlySidebars(const std::function<bool(TSidebarID)> &isOpen);
    void clear() { m_Closed.clear(); }
    const std::vector<TClosed> &closed() const { return m_Closed; }

private:
    std::vector<TClosed> m_Closed;
};

} // namespace dravo::gamewindow
