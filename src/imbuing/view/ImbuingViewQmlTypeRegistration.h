#pragma once

namespace dravo::imbuing {

// The imbuing dialog's QML files.
void registerImbuingViewQmlTypes();

} // namespace dravo::imbuing
