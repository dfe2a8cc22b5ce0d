#include "store/view/StoreViewQmlTypeRegistration.h"

#include <QtGlobal>

// Q_INIT_RESOURCE has to be used outside of any namespace.
static void registerStoreViewQmlFiles()
{
    Q_INIT_RESOURCE(store_view_qml);
}

namespace dravo::store {

void registerStoreViewQmlTypes()
{
    registerStoreViewQmlFiles();
}

} // namespace dravo::store
