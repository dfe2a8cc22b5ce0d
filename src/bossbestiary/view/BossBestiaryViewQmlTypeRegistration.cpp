#include "bossbestiary/view/BossBestiaryViewQmlTypeRegistration.h"

#include "bossbestiary/view/trackers/TCreatureTrackerWidgetController.h"
#include "gamewindow/qmltypes/ControllerTypeRegistration.h"

// Q_INIT_RESOURCE has to be used outside of any namespace.
static void registerBossBestiaryViewQmlFiles()
{
    Q_INIT_RESOURCE(bossbestiary_view_qml);
}

namespace dravo::bossbestiary {

void registerBossBestiaryViewQmlTypes()
{
    registerBossBestiaryViewQmlFiles();
    gamewindow::registerControllerType<TCreatureTrackerWidgetController>("CreatureTrackerWidgetController");
}

} // namespace dravo::bossbestiary
