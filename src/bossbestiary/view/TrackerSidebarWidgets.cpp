/*
 * Registers a factory for each tracker widget. A controller is made only when its factory is
 * called, with the window item and engine handed in at that moment.
 */
#include "bossbestiary/view/TrackerSidebarWidgets.h"

#include "bossbestiary/view/trackers/TBossTrackerWidgetController.h"
#include "bossbestiary/view/trackers/TCreatureTrackerWidgetController.h"
#include "gamewindow/sidebar/TSidebarWidgetsManager.h"

namespace dravo::bossbestiary {

void addTrackerSidebarWidgets(gamewindow::TSidebarWidgetsManager &widgetsManager,
    std::shared_ptr<input::TEventFilterManager> pEventFilterManager)
{
    using Environment = gamewindow::TSidebarWidgetsManager::TWidgetEnvironment;
    // The shared pointer is captured by value, so it stays valid however long after this function
    // the factory is called.
    widgetsManager.registerWidget(
        gamewindow::widgettype::BossTracker, [pEventFilterManager](const Environment &in) {
            return std::make_unique<TBossTrackerWidgetController>(
                in.pGameWindowQuickItem, in.pEngine, pEventFilterManager);
        });
    // Both trackers use one controller class; the mode picks the widget type here and is copied
    // into the factory for later.
    for (const auto mode :
        { TCreatureTrackerWidgetController::Bestiary, TCreatureTrackerWidgetController::Bosscodex }) {
        widgetsManager.registerWidget(mode == TCreatureTrackerWidgetController::Bestiary
                ? gamewindow::widgettype::BestiaryTracker
                : gamewindow::widgettype::BosscodexTracker,
            [mode](const Environment &in) {
                return std::make_unique<TCreatureTrackerWidgetController>(
                    mode, in.pGameWindowQuickItem, in.pEngine);
            });
    }
}

} // namespace dravo::bossbestiary
