#pragma once

namespace dravo::gamewindow {

// The QML types and files of the trade dialogs; the client adds it as a
// registrar of the QML module before the module is registered.
void registerTradeViewQmlTypes();

} // namespace dravo::gamewindow
