/*
 * Makes the program's native types known to the QML engine under one module URI and version. The
 * helper for scene graph items runs first, then the controllers go through a shared template that
 * lets QML name but not create them, and last comes the one type here that QML may create itself.
 * No state is kept; the calls only fill Qt's type registry.
 */
#include "gamewindow/qmlcomponents/QmlTypeRegistration.h"

#include "game/skills/TSkillsWidgetEntryData.h"
#include "gamewindow/account/TAccountCharacterListData.h"
#include "gamewindow/account/TAccountInfoQmlData.h"
#include "gamewindow/characterselection/TCharacterSelectionController.h"
#include "gamewindow/crashreport/TCrashReportDialogController.h"
#include "gamewindow/dialogs/TMessageDialogButton.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "gamewindow/gamewindow/TGameWindowController.h"
#include "gamewindow/qmlcomponents/TDravoEnumsQmlType.h"
#include "inputhandling/actionbars/TActionBarController.h"
#include "inputhandling/actionbars/TActionBarManager.h"
#include "inputhandling/actionbars/TActionButtonController.h"
#include "qmlcomponents/QmlComponentsRegistration.h"

#include <QtQml>

namespace dravo::qmlcomponents {
namespace {

// An attempt to create such a type in QML fails with the given text, such as "ActionButton is made
// by the client", while its enums and its use as a property type stay available.
template<typename T>
void registerControllerType(const char *name)
{
    // Controllers are made by the client and handed to their items.
    qmlRegisterUncreatableType<T>(QmlModuleUri, QmlModuleMajorVersion, QmlModuleMinorVersion, name,
        QStringLiteral("%1 is made by the client").arg(QLatin1String(name)));
}

} // namespace

void registerQmlTypes()
{
    registerSceneGraphItemTypes();
    registerControllerType<TDravoEnumsQmlType>("DravoEnums");
    registerControllerType<gamewindow::TGameWindowController>("GameWindowController");
    registerControllerType<gamewindow::TCharacterSelectionController>("CharacterSelectionController");
    registerControllerType<gamewindow::TCrashReportDialogController>("CrashReportDialogController");
    registerControllerType<gamewindow::TMessageDialogController>("MessageDialogController");
    registerControllerType<gamewindow::TMessageDialogButton>("MessageDialogButton");
    registerControllerType<gamewindow::TAccountInfoQmlData>("AccountInfo");
    registerControllerType<gamewindow::TAccountCharacterListData>("AccountCharacterList");
    registerControllerType<input::TActionButtonController>("ActionButton");
    registerControllerType<input::TActionBarController>("ActionBarController");
    registerControllerType<input::TActionBarManager>("ActionBarManager");
    // Creatable from QML, so the type must be a QObject that can be default constructed.
    qmlRegisterType<game::TSkillsWidgetEntryData>(
        QmlModuleUri, QmlModuleMajorVersion, QmlModuleMinorVersion, "SkillsWidgetEntryData");
}

} // namespace dravo::qmlcomponents
