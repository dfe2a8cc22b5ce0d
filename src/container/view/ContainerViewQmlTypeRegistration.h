#pragma once

namespace dravo::container {

// The QML types and files of the inventory panel and the container dialogs; the client adds it as a
// registrar of the QML module before the module is registered.
void registerContainerViewQmlTypes();

} // namespace dravo::container
