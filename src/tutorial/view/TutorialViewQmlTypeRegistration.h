#pragma once

namespace dravo::tutorial {

// The QML types and files of the tutorial's dialogs; the client adds it as a
// registrar of the QML module before the module is registered.
void registerTutorialViewQmlTypes();

} // namespace dravo::tutorial
