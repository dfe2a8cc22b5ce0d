#include "tutorial/view/TutorialViewQmlTypeRegistration.h"

#include <QtGlobal>

// Q_INIT_RESOURCE has to be used outside of any namespace.
static void registerTutorialViewQmlFiles()
{
    Q_INIT_RESOURCE(tutorial_view_qml);
}

namespace dravo::tutorial {

void registerTutorialViewQmlTypes()
{
    registerTutorialViewQmlFiles();
}

} // namespace dravo::tutorial
