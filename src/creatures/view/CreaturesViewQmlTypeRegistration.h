#pragma once

namespace dravo::gamewindow {

// The QML types and files of the battle lists and the VIP list; the client adds it as a
// registrar of the QML module before the module is registered.
void registerCreaturesViewQmlTypes();

} // namespace dravo::gamewindow
