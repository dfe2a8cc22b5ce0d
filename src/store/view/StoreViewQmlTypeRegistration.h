#pragma once

namespace dravo::store {

// The QML types and files of the store's dialogs; the client adds it as a
// registrar of the QML module before the module is registered.
void registerStoreViewQmlTypes();

} // namespace dravo::store
