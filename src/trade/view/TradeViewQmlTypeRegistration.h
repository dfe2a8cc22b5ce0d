#pragma once

namespace dravo::trade {

// The QML types and files of the trade dialogs; the client adds it as a
// registrar of the QML module before the module is registered.
void registerTradeViewQmlTypes();

} // namespace dravo::trade
