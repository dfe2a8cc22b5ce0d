#pragma once

#include <cstdint>
#include <unordered_set>

namespace dravo::appearances {

using TAppearanceIDSet = std::unordered_set<std::uint16_t>;

// The multi-use object types; one object per manager, refilled in place.
struct TUseableAppearances {
    TAppearanceIDSet m_Useable;
};

} // namespace dravo::appearances
