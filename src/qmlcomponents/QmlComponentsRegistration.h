#pragma once

namespace dravo::qmlcomponents {

// The scene-graph items of the module "com.veltrak.qmlcomponents" 1.0; the
// module's registration calls it with the rest of its types.
void registerSceneGraphItemTypes();

} // namespace dravo::qmlcomponents
