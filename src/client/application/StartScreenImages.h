#pragma once

class QQmlEngine;

namespace dravo::client {

// Gives the engine the image provider "startscreen", which serves the start
// screen's background and logo ("image://startscreen/background" and
// ".../logo") to the client window. Both are decoded on a pool thread from
// this call on, while the rest of the start goes on: the window's first
// frame shows them as before, and the main thread waits only for what is not
// decoded yet. Call once the graphics resources are registered and other
// threads may run.
void registerStartScreenImages(QQmlEngine &engine);

} // namespace dravo::client
