#pragma once

#include "shared/valuetypes/TExtent.h"

namespace dravo::worldmap {

// An extent in sub-fields: the size or offset of a sprite or instance.
class TWorldMapSubfieldExtent final : public ::shared::TExtent {
public:
    using TExtent::TExtent;
};

} // namespace dravo::worldmap
