/*
 * Keeps one entry per closed widget and hands back those that may return to a sidebar. An entry
 * waits while the widget it was closed for stands in that sidebar; the next request after that
 * takes it off the list, whether it returns or not.
 */
#include "gamewindow/sidebar/TWidgetsClosedForRoom.h"

#include "gamewindow/sidebar/TSidebarWidgetControllerBase.h"

#include <algorithm>

namespace dravo::gamewindow {

void TWidgetsClosedForRoom::add(TClosed closed)
{
    // Closed once more before it came back: the place it stood in last counts.
    m_Closed.erase(std::remove_if(m_Closed.begin(), m_Closed.end(),
                       [&](const TClosed &other) { return other.entry == closed.entry; }),
        m_Closed.end());
    m_Closed.push_back(std::move(closed));
}

std::vector<TWidgetsClosedForRoom::TClosed> TWidgetsClosedForRoom::takeReturning(
    TSidebarID sidebarId, int room, const std::function<bool(const config::TSidebarWidgetEntry &)> &isOpen)
{
    // Entries that go on waiting move to the front. A kept widget that has been destroyed reads as
    // null and counts as gone.
    const auto due =
        std::stable_partition(m_Closed.begin(), m_Closed.end(), [sidebarId](const TClosed &closed) {
            return closed.sidebarId != sidebarId ||
                (closed.pKeptFor && closed.pKeptFor->parentSidebarId() == sidebarId);
        });
    std::vector<TClosed> left(std::make_move_iterator(due), std::make_move_iterator(m_Closed.end()));
    m_Closed.erase(due, m_Closed.end());
    std::stable_sort(
        left.begin(), left.end(), [](const TClosed &a, const TClosed &b) { return a.row < b.row; });
    std::vector<TClosed> returning;
    for (TClosed &closed : left) {
        if (isOpen(closed.entry))
            continue;
        // A smaller one further down may still fit: with room 300, heights 200, 150 and 100 return
        // the first and the third.
        if (closed.height > room)
            continue;
        room -= closed.height;
        returning.push_back(std::move(closed));
    }
    return returning;
}

void TWidgetsClosedForRoom::keepOnlySidebars(const std::function<bool(TSidebarID)> &isOpen)
{
    m_Closed.erase(std::remove_if(m_Closed.begin(), m_Closed.end(),
                       [&](const TClosed &closed) { return !isOpen(closed.sidebarId); }),
        m_Closed.end());
}

} // namespace dravo::gamewindow
