#include "locateoptions/view/LocateOptionsViewQmlTypeRegistration.h"

#include <QtGlobal>

// Q_INIT_RESOURCE has to be used outside of any namespace.
static void registerLocateOptionsViewQmlFiles()
{
    Q_INIT_RESOURCE(locateoptions_view_qml);
}

namespace dravo::locateoptions {

void registerLocateOptionsViewQmlTypes()
{
    registerLocateOptionsViewQmlFiles();
}

} // namespace dravo::locateoptions
