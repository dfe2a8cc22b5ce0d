/*
 * Makes the compiled-in QML files of the game view available and registers the controller types
 * that QML refers to by name.
 */
#include "game/view/GameViewQmlTypeRegistration.h"

#include "game/view/cooldowns/TCooldownProgressDataForQML.h"
#include "game/view/outfits/TSelectOutfitDialogController.h"
#include "game/view/statusbar/TStatusBarController.h"
#include "gamewindow/qmltypes/ControllerTypeRegistration.h"

// Q_INIT_RESOURCE has to be used outside of any namespace.
static void registerGameViewQmlFiles()
{
    // Resources linked in from a static library may otherwise not be registered at startup, and
    // their qrc paths would not resolve.
    Q_INIT_RESOURCE(game_view_qml);
}

namespace dravo::game {

void registerGameViewQmlTypes()
{
    registerGameViewQmlFiles();
    gamewindow::registerControllerType<TStatusBarController>("StatusBarController");
    gamewindow::registerControllerType<TCooldownProgressDataForQML>("CooldownProgressData");
    gamewindow::registerControllerType<TSelectOutfitDialogController>("OutfitDialogController");
}

} // namespace dravo::game
