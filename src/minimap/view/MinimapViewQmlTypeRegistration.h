#pragma once

namespace dravo::minimap {

// Makes the minimap panel's, the markers' and the marker dialog's QML files
// available.
void registerMinimapViewQmlTypes();

} // namespace dravo::minimap
