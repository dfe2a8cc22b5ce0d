#pragma once

namespace dravo::prey {

// The prey dialog's and widget's QML files, and the types whose enum values
// their QML reads.
void registerPreyViewQmlTypes();

} // namespace dravo::prey
