#pragma once

#include <cstdint>

namespace dravo::appearances {

// Per look direction, whether an outfit draws its second add-on below the first.
struct TReverseAddonFlags {
    bool m_East = false;
    bool m_West = false;
    bool m_North = false;
    bool m_South = false;
    bool m_IsEnabled = true;

    // Direction as the outfit pattern's x: 0 north, 1 east, 2 south, 3 west.
    bool isReversed(std::uint32_t direction) const;
};

} // namespace dravo::appearances
