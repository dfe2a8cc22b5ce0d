/*
 * Loads the QML resources of the skill-wheel dialog and registers its enumerations and two
 * controllers under the shared QML module. The controllers are created in C++; QML gets only their
 * type names.
 */
#include "skillwheel/view/SkillWheelViewQmlTypeRegistration.h"

#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "skillwheel/view/SkillWheelQmlInfos.h"
#include "skillwheel/view/TSkillWheelDialogController.h"
#include "skillwheel/view/TSkillWheelPresetManagmentDialogController.h"

#include <QtQml>

// Q_INIT_RESOURCE has to be used outside of any namespace.
static void registerSkillWheelViewQmlFiles()
{
    Q_INIT_RESOURCE(skillwheel_view_qml);
}

namespace skillwheel {

void registerSkillWheelViewQmlTypes()
{
    // The resource is initialised explicitly because a linker may drop the automatic initialiser
    // of a static library.
    registerSkillWheelViewQmlFiles();
    using namespace dravo::qmlcomponents;
    const QString reason = QStringLiteral("The skill wheel's enumerations only");
    // Uncreatable types let QML name the type and read its enumerations; an attempt to instantiate
    // one fails with the reason text.
    qmlRegisterUncreatableType<TSkillWheelEnums>(
        QmlModuleUri, QmlModuleMajorVersion, QmlModuleMinorVersion, "SkillWheelEnums", reason);
    qmlRegisterUncreatableType<TSkillWheelDialogController>(
        QmlModuleUri, QmlModuleMajorVersion, QmlModuleMinorVersion, "SkillWheelDialogController", reason);
    qmlRegisterUncreatableType<TSkillWheelPresetManagmentDialogController>(QmlModuleUri,
        QmlModuleMajorVersion, QmlModuleMinorVersion, "SkillWheelPresetManagmentDialogController", reason);
}

} // namespace skillwheel
