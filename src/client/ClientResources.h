#pragma once

namespace dravo::client {

// Registers the client's own QML files and adds the registrars of the
// game-window frame and of every feature's views to the QML module, whose
// registration (qmlcomponents::registerQmlTypes) registers their types and
// files; a static library's resources are not registered by themselves.
// Safe to call more than once.
void initializeClientResources();

} // namespace dravo::client
