#pragma once

namespace dravo::qmlcomponents {

// Every QML type of the module "com.veltrak.qmlcomponents" 1.0, in one place.
void registerQmlTypes();

} // namespace dravo::qmlcomponents
