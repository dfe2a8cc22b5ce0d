#pragma once

namespace dravo::exaltation {

// The forge dialog's QML files, and its controller's type for the tab names.
void registerExaltationViewQmlTypes();

} // namespace dravo::exaltation
