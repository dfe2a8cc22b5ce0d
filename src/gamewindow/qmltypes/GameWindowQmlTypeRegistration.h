#pragma once

namespace dravo::gamewindow {

// The frame's controllers that QML names, and the frame's QML files; the
// client adds it as a registrar of the QML module before the module is
// registered.
void registerGameWindowQmlTypes();

} // namespace dravo::gamewindow
