#include "market/view/MarketViewQmlTypeRegistration.h"

#include <QtGlobal>

// Q_INIT_RESOURCE has to be used outside of any namespace.
static void registerMarketViewQmlFiles()
{
    Q_INIT_RESOURCE(market_view_qml);
}

namespace dravo::market {

void registerMarketViewQmlTypes()
{
    registerMarketViewQmlFiles();
}

} // namespace dravo::market
