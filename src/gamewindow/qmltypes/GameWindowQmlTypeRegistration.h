#pragma once

namespace dravo::gamewindow {

// The game window's controllers and data objects that QML names; the client
// adds it as a registrar of the QML module before the module is registered.
void registerGameWindowQmlTypes();

} // namespace dravo::gamewindow
