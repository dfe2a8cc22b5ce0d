#include "imbuing/view/ImbuingViewQmlTypeRegistration.h"

#include <QtGlobal>

// Q_INIT_RESOURCE has to be used outside of any namespace.
static void registerImbuingViewQmlFiles()
{
    Q_INIT_RESOURCE(imbuing_view_qml);
}

namespace dravo::imbuing {

void registerImbuingViewQmlTypes()
{
    registerImbuingViewQmlFiles();
}

} // namespace dravo::imbuing
