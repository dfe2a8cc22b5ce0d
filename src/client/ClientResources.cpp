#include "client/ClientResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE has to be used outside of any namespace.
static void registerQmlResources()
{
    Q_INIT_RESOURCE(qml);
}

namespace dravo::client {

void initializeClientResources()
{
    static const bool registered = (registerQmlResources(), true);
    Q_UNUSED(registered)
}

} // namespace dravo::client
