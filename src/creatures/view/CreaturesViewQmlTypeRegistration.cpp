#include "creatures/view/CreaturesViewQmlTypeRegistration.h"

#include "creatures/view/battlelist/TBattleListController.h"
#include "gamewindow/qmltypes/ControllerTypeRegistration.h"

// Q_INIT_RESOURCE has to be used outside of any namespace.
static void registerCreaturesViewQmlFiles()
{
    Q_INIT_RESOURCE(creatures_view_qml);
}

namespace dravo::creatures {

void registerCreaturesViewQmlTypes()
{
    registerCreaturesViewQmlFiles();
    gamewindow::registerControllerType<TBattleListController>("BattleListController");
}

} // namespace dravo::creatures
