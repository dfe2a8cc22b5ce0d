#pragma once

namespace dravo::gamewindow {
class TSidebarWidgetsManager;
}

namespace dravo::prey {

// Tells the widgets manager how the prey widget is made.
void addPreySidebarWidget(gamewindow::TSidebarWidgetsManager &widgetsManager);

} // namespace dravo::prey
