#pragma once

namespace dravo::input {

// The QML types and files of the action bars and their dialogs; the client adds it as a
// registrar of the QML module before the module is registered.
void registerInputHandlingViewQmlTypes();

} // namespace dravo::input
