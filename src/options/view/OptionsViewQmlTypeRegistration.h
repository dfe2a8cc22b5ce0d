#pragma once

namespace dravo::options {

// The options dialog's QML files and the categories QML names.
void registerOptionsViewQmlTypes();

} // namespace dravo::options
