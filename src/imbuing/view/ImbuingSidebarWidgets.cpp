/*
 * Registers, under the imbuement tracker's widget type, a factory without captures that builds a
 * new controller from the game window item and the engine in the environment it is called with.
 */
#include "imbuing/view/ImbuingSidebarWidgets.h"

#include "gamewindow/sidebar/TSidebarWidgetsManager.h"
#include "imbuing/view/tracker/TImbuementTrackerWidgetController.h"

namespace dravo::imbuing {

void addImbuingSidebarWidgets(gamewindow::TSidebarWidgetsManager &widgetsManager)
{
    widgetsManager.registerWidget(gamewindow::widgettype::ImbuementTracker,
        [](const gamewindow::TSidebarWidgetsManager::TWidgetEnvironment &in) {
            return std::make_unique<TImbuementTrackerWidgetController>(in.pGameWindowQuickItem, in.pEngine);
        });
}

} // namespace dravo::imbuing
