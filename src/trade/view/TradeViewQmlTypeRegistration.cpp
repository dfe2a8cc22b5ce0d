#include "trade/view/TradeViewQmlTypeRegistration.h"

#include <QtGlobal>

// Q_INIT_RESOURCE has to be used outside of any namespace.
static void registerTradeViewQmlFiles()
{
    Q_INIT_RESOURCE(trade_view_qml);
}

namespace dravo::trade {

void registerTradeViewQmlTypes()
{
    registerTradeViewQmlFiles();
}

} // namespace dravo::trade
