#pragma once

#include <memory>

namespace dravo::gamewindow {
class TSidebarWidgetsManager;
}

namespace dravo::input {
class TEventFilterManager;
}

namespace dravo::bossbestiary {

// Tells the widgets manager how the boss tracker and the two creature
// trackers are made.
void addTrackerSidebarWidgets(gamewindow::TSidebarWidgetsManager &widgetsManager,
    std::shared_ptr<input::TEventFilterManager> pEventFilterManager);

} // namespace dravo::bossbestiary
