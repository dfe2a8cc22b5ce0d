/*
 * Makes the prey dialog's QML files available and registers its controller type and the prey enums
 * under the module the other QML types use.
 */
#include "prey/view/PreyViewQmlTypeRegistration.h"

#include "gamewindow/qmltypes/ControllerTypeRegistration.h"
#include "prey/storage/PreyTypes.h"
#include "prey/view/TPreyDialogController.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"

#include <QtQml>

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
    // Uncreatable, so QML can read enum values through PreyEnums but gets the message when it
    // tries to make one.
    qmlRegisterUncreatableMetaObject(staticMetaObject, qmlcomponents::QmlModuleUri,
        qmlcomponents::QmlModuleMajorVersion, qmlcomponents::QmlModuleMinorVersion, "PreyEnums",
        QStringLiteral("The prey enumerations only"));
}

} // namespace dravo::prey
