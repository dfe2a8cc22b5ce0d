#include "config/ConfigResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE has to be used outside of any namespace.
static void registerConfigResources()
{
    Q_INIT_RESOURCE(config);
}

namespace dravo::config {

void initializeConfigResources()
{
    static const bool registered = (registerConfigResources(), true);
    Q_UNUSED(registered)
}

} // namespace dravo::config
