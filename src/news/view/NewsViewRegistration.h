#pragma once

namespace dravo::news {

// The news views' QML files and the types QML names.
void registerNewsViewQmlTypes();

} // namespace dravo::news
