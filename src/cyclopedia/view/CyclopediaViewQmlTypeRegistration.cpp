#include "cyclopedia/view/CyclopediaViewQmlTypeRegistration.h"

// Q_INIT_RESOURCE has to be used outside of any namespace.
static void registerCyclopediaViewQmlFiles()
{
    Q_INIT_RESOURCE(cyclopedia_view_qml);
}

namespace dravo::cyclopedia {

void registerCyclopediaViewQmlTypes()
{
    registerCyclopediaViewQmlFiles();
}

} // namespace dravo::cyclopedia
