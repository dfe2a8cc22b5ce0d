#pragma once

namespace dravo::client {

// Registers the QML files compiled into the program; a static library's
// resources are not registered by themselves. Safe to call more than once.
void initializeClientResources();

} // namespace dravo::client
