/*
 * Registers a factory for the prey widget; no controller exists until the manager calls it, and
 * each call hands a new one over to the caller.
 */
#include "prey/view/PreySidebarWidgets.h"

#include "gamewindow/sidebar/TSidebarWidgetsManager.h"
#include "prey/view/TPreyWidgetController.h"

namespace dravo::prey {

void addPreySidebarWidget(gamewindow::TSidebarWidgetsManager &widgetsManager)
{
    widgetsManager.registerWidget(
        gamewindow::widgettype::Prey, [](const gamewindow::TSidebarWidgetsManager::TWidgetEnvironment &in) {
            return std::make_unique<TPreyWidgetController>(in.pGameWindowQuickItem, in.pEngine);
        });
}

} // namespace dravo::prey
