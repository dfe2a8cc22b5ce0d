#include "minimap/view/MinimapViewQmlTypeRegistration.h"

#include <QtGlobal>

// Q_INIT_RESOURCE has to be used outside of any namespace.
static void registerMinimapViewQmlFiles()
{
    Q_INIT_RESOURCE(minimap_view_qml);
}

namespace dravo::minimap {

void registerMinimapViewQmlTypes()
{
    registerMinimapViewQmlFiles();
}

} // namespace dravo::minimap
