/*
 * Makes the compiled-in QML files available, then registers three C++ classes under the names by
 * which QML knows them.
 */
#include "authentication/view/AuthenticationViewQmlTypeRegistration.h"

#include "authentication/view/characterselection/TCharacterInformationModelData.h"
#include "authentication/view/characterselection/TCharacterSelectionController.h"
#include "gamewindow/account/TAccountInfoQmlData.h"
#include "gamewindow/qmltypes/ControllerTypeRegistration.h"

// Q_INIT_RESOURCE has to be used outside of any namespace.
static void registerAuthenticationViewQmlFiles()
{
    // The macro declares the resource's init function right where it is used; inside a namespace
    // that declaration would name a function that nobody defines, and linking would fail.
    Q_INIT_RESOURCE(authentication_view_qml);
}

namespace dravo::authentication {

void registerAuthenticationViewQmlTypes()
{
    registerAuthenticationViewQmlFiles();
    gamewindow::registerControllerType<TCharacterSelectionController>("CharacterSelectionController");
    gamewindow::registerControllerType<gamewindow::TAccountInfoQmlData>("AccountInfo");
    gamewindow::registerControllerType<TCharacterInformationModelData>("CharacterInformationModelData");
}

} // namespace dravo::authentication
