/*
 * Makes the action bars usable from QML: it first loads the embedded QML files and then registers
 * the controller classes under the names that QML code uses.
 */
#include "inputhandling/view/InputHandlingViewQmlTypeRegistration.h"

#include "gamewindow/qmltypes/ControllerTypeRegistration.h"
#include "inputhandling/actionbars/TActionBarController.h"
#include "inputhandling/actionbars/TActionBarManager.h"
#include "inputhandling/actionbars/TActionButtonController.h"

// Q_INIT_RESOURCE has to be used outside of any namespace.
static void registerInputHandlingViewQmlFiles()
{
    // Needed when the resource is linked in from a static library, where the linker may otherwise
    // drop its automatic registration and the qrc paths would not be found.
    Q_INIT_RESOURCE(inputhandling_view_qml);
}

namespace dravo::input {

void registerInputHandlingViewQmlTypes()
{
    registerInputHandlingViewQmlFiles();
    gamewindow::registerControllerType<input::TActionButtonController>("ActionButton");
    gamewindow::registerControllerType<input::TActionBarController>("ActionBarController");
    gamewindow::registerControllerType<input::TActionBarManager>("ActionBarManager");
}

} // namespace dravo::input
