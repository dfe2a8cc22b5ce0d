#include "store/view/StoreViewQmlTypeRegistration.h"

#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "store/qml/TQmlStoreRecords.h"
#include "store/qml/TQmlStoreTransactionHistory.h"
#include "store/view/TMarketCoinTransactionDetailsDialogController.h"

#include <QtQml>

// Q_INIT_RESOURCE has to be used outside of any namespace.
static void registerStoreViewQmlFiles()
{
    Q_INIT_RESOURCE(store_view_qml);
}

namespace dravo::store {

namespace {

// QML names these types for their enumerations, as in TOffer.STATE_SALE.
template<typename T>
void registerStoreType(const char *name)
{
    qmlRegisterType<T>(qmlcomponents::QmlModuleUri, qmlcomponents::QmlModuleMajorVersion,
        qmlcomponents::QmlModuleMinorVersion, name);
}

} // namespace

void registerStoreViewQmlTypes()
{
    registerStoreViewQmlFiles();
    registerStoreType<TQmlStoreOfferQuantityConfiguration>("TOffer");
    registerStoreType<TQmlStoreVisualisation>("TOfferVisualisation");
    registerStoreType<TQmlTransactionHistoryEntry>("THistoryEntry");
    registerStoreType<TQmlChildTransaction>("QmlChildTransaction");
}

} // namespace dravo::store
