#include "exaltation/view/ExaltationViewQmlTypeRegistration.h"

#include "exaltation/view/TExaltationForgeDialogController.h"
#include "gamewindow/qmltypes/ControllerTypeRegistration.h"

#include <QtGlobal>

// Q_INIT_RESOURCE has to be used outside of any namespace.
static void registerExaltationViewQmlFiles()
{
    Q_INIT_RESOURCE(exaltation_view_qml);
}

namespace dravo::exaltation {

void registerExaltationViewQmlTypes()
{
    registerExaltationViewQmlFiles();
    gamewindow::registerControllerType<TExaltationForgeDialogController>("ExaltationForgeDialogController");
}

} // namespace dravo::exaltation
