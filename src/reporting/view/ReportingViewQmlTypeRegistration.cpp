/*
 * Registers the QML resource and the controllers of the reporting dialogs under the names QML uses
 * for them.
 */
#include "reporting/view/ReportingViewQmlTypeRegistration.h"

#include "gamewindow/qmltypes/ControllerTypeRegistration.h"
#include "reporting/view/TBugReportDialogController.h"
#include "reporting/view/TCrashReportDialogController.h"
#include "reporting/view/TReportViolationController.h"

// Q_INIT_RESOURCE has to be used outside of any namespace.
static void registerReportingViewQmlFiles()
{
    // Qt needs this call when the resource is linked in from a static library; otherwise its files
    // may not be found at run time.
    Q_INIT_RESOURCE(reporting_view_qml);
}

namespace dravo::reporting {

void registerReportingViewQmlTypes()
{
    registerReportingViewQmlFiles();
    gamewindow::registerControllerType<TBugReportDialogController>("BugReportDialogController");
    gamewindow::registerControllerType<TCrashReportDialogController>("CrashReportDialogController");
    gamewindow::registerControllerType<TReportViolationController>("ReportViolationController");
}

} // namespace dravo::reporting
