#include "container/view/ContainerViewQmlTypeRegistration.h"

#include <QtGlobal>

// Q_INIT_RESOURCE has to be used outside of any namespace.
static void registerContainerViewQmlFiles()
{
    Q_INIT_RESOURCE(container_view_qml);
}

namespace dravo::container {

void registerContainerViewQmlTypes()
{
    registerContainerViewQmlFiles();
}

} // namespace dravo::container
