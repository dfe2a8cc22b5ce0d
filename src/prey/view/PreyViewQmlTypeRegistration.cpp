#include "prey/view/PreyViewQmlTypeRegistration.h"

#include "gamewindow/qmltypes/ControllerTypeRegistration.h"
#include "prey/view/TPreyDialogController.h"
#include "prey/view/TPreyRenderInfo.h"

// Q_INIT_RESOURCE has to be used outside of any namespace.
static void registerPreyViewQmlFiles()
{
    Q_INIT_RESOURCE(prey_view_qml);
}

namespace dravo::prey {

void registerPreyViewQmlTypes()
{
    registerPreyViewQmlFiles();
    gamewindow::registerControllerType<TPreyDialogController>("PreyDialogController");
    gamewindow::registerControllerType<TPreyRenderInfo>("PreyRenderInfo");
}

} // namespace dravo::prey
