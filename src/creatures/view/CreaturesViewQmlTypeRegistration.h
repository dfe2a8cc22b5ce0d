#pragma once

namespace dravo::creatures {

// The QML types and files of the battle lists and the VIP list; the client adds it as a
// registrar of the QML module before the module is registered.
void registerCreaturesViewQmlTypes();

} // namespace dravo::creatures
