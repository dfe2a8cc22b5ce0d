#pragma once

namespace dravo::gamewindow {
class TSidebarWidgetsManager;
}

namespace dravo::imbuing {

// Tells the widgets manager how the imbuement tracker is made.
void addImbuingSidebarWidgets(gamewindow::TSidebarWidgetsManager &widgetsManager);

} // namespace dravo::imbuing
