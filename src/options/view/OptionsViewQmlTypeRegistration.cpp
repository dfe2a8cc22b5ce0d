/*
 * Makes the options dialog's QML files loadable and its C++ classes known to QML by name, so it
 * has to run before QML that imports them is loaded.
 */
#include "options/view/OptionsViewQmlTypeRegistration.h"

#include "options/view/TOptionsMenuDialogController.h"
#include "options/view/hotkeys/TDravoHotkeyActionSettingQmlWrapper.h"
#include "options/view/hotkeys/THotkeysQMLOptionsPage.h"

#include <QtQml>

// Q_INIT_RESOURCE has to be used outside of any namespace.
static void registerOptionsViewQmlFiles()
{
    Q_INIT_RESOURCE(options_view_qml);
}

namespace dravo::options {

void registerOptionsViewQmlTypes()
{
    registerOptionsViewQmlFiles();
    // Uncreatable means QML can name the type and read its enums, but an attempt to instantiate it
    // fails with the given text.
    qmlRegisterUncreatableType<TOptionsMenuDialogController>("com.veltrak.qmlcomponents", 1, 0,
        "OptionsMenuDialogController", QStringLiteral("Only exported for enum values"));
    qmlRegisterUncreatableType<THotkeysQMLOptionsPage>(
        "com.veltrak.qmlcomponents", 1, 0, "HotkeyOptions", QStringLiteral("Only exported for enum values"));
    qmlRegisterUncreatableType<TDravoHotkeyActionSettingQmlWrapper>("com.veltrak.qmlcomponents", 1, 0,
        "DravoHotkeyActionSetting", QStringLiteral("Rows are made by the hotkeys page"));
}

} // namespace dravo::options
