/*
 * Makes the reward wall usable from QML by initialising its resource files and registering the
 * item list and the two dialog controllers under the names QML uses.
 */
#include "dailyreward/view/DailyRewardViewQmlTypeRegistration.h"

#include "dailyreward/view/TDailyRewardPickItemsDialogController.h"
#include "dailyreward/view/TRewardWallDialogController.h"
#include "gamewindow/qmltypes/ControllerTypeRegistration.h"

// Q_INIT_RESOURCE has to be used outside of any namespace.
static void registerDailyRewardViewQmlFiles()
{
    Q_INIT_RESOURCE(dailyreward_view_qml);
}

namespace dravo::dailyreward {

void registerDailyRewardViewQmlTypes()
{
    registerDailyRewardViewQmlFiles();
    // Registration at run time lets the list be an argument of queued signal connections.
    qRegisterMetaType<TDailyRewardItemWithCountList>();
    gamewindow::registerControllerType<TRewardWallDialogController>("RewardWallDialogController");
    gamewindow::registerControllerType<TDailyRewardPickItemsDialogController>(
        "DailyRewardPickItemsDialogController");
}

} // namespace dravo::dailyreward
