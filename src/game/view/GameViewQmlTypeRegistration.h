#pragma once

namespace dravo::game {

// The QML types and files of the player's own panels and dialogs; the client adds it as a
// registrar of the QML module before the module is registered.
void registerGameViewQmlTypes();

} // namespace dravo::game
