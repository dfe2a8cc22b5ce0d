#pragma once

namespace dravo::cyclopedia {

// Adds the cyclopedia's and the analytics widgets' QML files.
void registerCyclopediaViewQmlTypes();

} // namespace dravo::cyclopedia
