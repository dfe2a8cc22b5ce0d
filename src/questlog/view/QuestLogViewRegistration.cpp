/*
 * Makes the quest log's QML resources and controller types available and gives the sidebar a
 * factory for the quest tracker.
 */
#include "questlog/view/QuestLogViewRegistration.h"

#include "gamewindow/qmltypes/ControllerTypeRegistration.h"
#include "gamewindow/sidebar/TSidebarWidgetsManager.h"
#include "questlog/view/QuestLogQmlRecords.h"
#include "questlog/view/TQuestLogController.h"
#include "questlog/view/TQuestTrackerWidgetController.h"

// Q_INIT_RESOURCE has to be used outside of any namespace.
static void registerQuestLogViewQmlFiles()
{
    // Resources linked in from a static library are not registered by themselves, so the QML files
    // need this call before they are loaded.
    Q_INIT_RESOURCE(questlog_view_qml);
}

namespace dravo::questlog {

void registerQuestLogViewQmlTypes()
{
    registerQuestLogViewQmlFiles();
    gamewindow::registerControllerType<TQuestLogController>("QuestLogController");
    gamewindow::registerControllerType<TQuestTrackerWidgetController>("QuestTrackerWidgetController");
}

void addQuestTrackerSidebarWidget(gamewindow::TSidebarWidgetsManager &widgetsManager)
{
    using Environment = gamewindow::TSidebarWidgetsManager::TWidgetEnvironment;
    // The factory captures nothing, so it may be called after this function has returned; each
    // call makes a new controller.
    widgetsManager.registerWidget(gamewindow::widgettype::QuestTracker, [](const Environment &in) {
        return std::make_unique<TQuestTrackerWidgetController>(in.pGameWindowQuickItem, in.pEngine);
    });
}

} // namespace dravo::questlog
