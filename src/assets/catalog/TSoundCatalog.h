#pragma once

#include "assets/catalog/TAssetCatalog.h"

namespace dravo::assets {

// The sound catalog: the same list format; its files mean something only to the sound subsystem.
class TSoundCatalog : public TAssetCatalog { };

} // namespace dravo::assets
