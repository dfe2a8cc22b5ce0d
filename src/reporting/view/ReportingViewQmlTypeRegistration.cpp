#include "reporting/view/ReportingViewQmlTypeRegistration.h"

#include "gamewindow/qmltypes/ControllerTypeRegistration.h"
#include "reporting/view/TCrashReportDialogController.h"

// Q_INIT_RESOURCE has to be used outside of any namespace.
static void registerReportingViewQmlFiles()
{
    Q_INIT_RESOURCE(reporting_view_qml);
}

namespace dravo::reporting {

void registerReportingViewQmlTypes()
{
    registerReportingViewQmlFiles();
    gamewindow::registerControllerType<TCrashReportDialogController>("CrashReportDialogController");
}

} // namespace dravo::reporting
