#pragma once

namespace dravo::gamewindow {
class TSidebarWidgetsManager;
}

namespace dravo::questlog {

// The quest log's QML files and the types QML names.
void registerQuestLogViewQmlTypes();

// Tells the widgets manager how the quest tracker is made.
void addQuestTrackerSidebarWidget(gamewindow::TSidebarWidgetsManager &widgetsManager);

} // namespace dravo::questlog
