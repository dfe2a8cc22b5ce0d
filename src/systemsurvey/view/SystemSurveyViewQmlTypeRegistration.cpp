#include "systemsurvey/view/SystemSurveyViewQmlTypeRegistration.h"

#include <QtGlobal>

// Q_INIT_RESOURCE has to be used outside of any namespace.
static void registerSystemSurveyViewQmlFiles()
{
    Q_INIT_RESOURCE(systemsurvey_view_qml);
}

namespace systemsurvey {

void registerSystemSurveyViewQmlTypes()
{
    registerSystemSurveyViewQmlFiles();
}

} // namespace systemsurvey
