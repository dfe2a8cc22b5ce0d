#include "options/view/OptionsViewQmlTypeRegistration.h"

#include "options/view/TOptionsMenuDialogController.h"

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
    qmlRegisterUncreatableType<TOptionsMenuDialogController>("com.veltrak.qmlcomponents", 1, 0,
        "OptionsMenuDialogController", QStringLiteral("Only exported for enum values"));
}

} // namespace dravo::options
