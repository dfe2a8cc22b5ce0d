#include "teamfinder/view/TeamFinderViewQmlTypeRegistration.h"

#include <QtGlobal>

// Q_INIT_RESOURCE has to be used outside of any namespace.
static void registerTeamFinderViewQmlFiles()
{
    Q_INIT_RESOURCE(teamfinder_view_qml);
}

namespace dravo::teamfinder {

void registerTeamFinderViewQmlTypes()
{
    registerTeamFinderViewQmlFiles();
}

} // namespace dravo::teamfinder
