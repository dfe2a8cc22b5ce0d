/*
 * Brings the frame's compiled-in QML files into the resource system and registers three controller
 * types that QML can name but not create.
 */
#include "gamewindow/qmltypes/GameWindowQmlTypeRegistration.h"

#include "gamewindow/dialogs/TMessageDialogButton.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "gamewindow/gamewindow/TGameWindowController.h"
#include "gamewindow/qmltypes/ControllerTypeRegistration.h"

// Q_INIT_RESOURCE has to be used outside of any namespace.
static void registerGameWindowQmlFiles()
{
    // Needed where the resource sits in a static library, since the linker may otherwise drop its
    // initializer.
    Q_INIT_RESOURCE(gamewindow_qml);
}

namespace dravo::gamewindow {

void registerGameWindowQmlTypes()
{
    registerGameWindowQmlFiles();
    registerControllerType<TGameWindowController>("GameWindowController");
    registerControllerType<TMessageDialogController>("MessageDialogController");
    registerControllerType<TMessageDialogButton>("MessageDialogButton");
}

} // namespace dravo::gamewindow
