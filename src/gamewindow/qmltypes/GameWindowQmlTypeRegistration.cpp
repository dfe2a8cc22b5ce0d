#include "gamewindow/qmltypes/GameWindowQmlTypeRegistration.h"

#include "gamewindow/account/TAccountCharacterListData.h"
#include "gamewindow/account/TAccountInfoQmlData.h"
#include "gamewindow/battlelist/TBattleListController.h"
#include "gamewindow/characterselection/TCharacterInformationModelData.h"
#include "gamewindow/characterselection/TCharacterSelectionController.h"
#include "gamewindow/crashreport/TCrashReportDialogController.h"
#include "gamewindow/dialogs/TMessageDialogButton.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "gamewindow/gamewindow/TGameWindowController.h"
#include "gamewindow/statusbar/TStatusBarController.h"
#include "inputhandling/actionbars/TActionBarController.h"
#include "inputhandling/actionbars/TActionBarManager.h"
#include "inputhandling/actionbars/TActionButtonController.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"

#include <QtQml>

namespace dravo::gamewindow {
namespace {

template<typename T>
void registerControllerType(const char *name)
{
    // Controllers are made by the client and handed to their items.
    qmlRegisterUncreatableType<T>(qmlcomponents::QmlModuleUri, qmlcomponents::QmlModuleMajorVersion,
        qmlcomponents::QmlModuleMinorVersion, name, QStringLiteral("Only exported for enum values"));
}

} // namespace

void registerGameWindowQmlTypes()
{
    registerControllerType<TGameWindowController>("GameWindowController");
    registerControllerType<TCharacterSelectionController>("CharacterSelectionController");
    registerControllerType<TCrashReportDialogController>("CrashReportDialogController");
    registerControllerType<TMessageDialogController>("MessageDialogController");
    registerControllerType<TMessageDialogButton>("MessageDialogButton");
    registerControllerType<TStatusBarController>("StatusBarController");
    registerControllerType<TAccountInfoQmlData>("AccountInfo");
    registerControllerType<TAccountCharacterListData>("AccountCharacterList");
    registerControllerType<TCharacterInformationModelData>("CharacterInformationModelData");
    registerControllerType<input::TActionButtonController>("ActionButton");
    registerControllerType<input::TActionBarController>("ActionBarController");
    registerControllerType<input::TActionBarManager>("ActionBarManager");
    registerControllerType<TBattleListController>("BattleListController");
}

} // namespace dravo::gamewindow
