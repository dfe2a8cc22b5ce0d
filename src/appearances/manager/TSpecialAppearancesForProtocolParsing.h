#pragma once

#include <cstdint>
#include <unordered_set>

namespace dravo::appearances {

using TAppearanceIDSet = std::unordered_set<std::uint16_t>;

// The object type ids after which the protocol carries extra data. A
// translator keeps its own copy, so later loads never change it underneath.
struct TSpecialAppearancesForProtocolParsing {
    TAppearanceIDSet m_Cumulative;
    TAppearanceIDSet m_Liquid;
    TAppearanceIDSet m_Container;
    TAppearanceIDSet m_ShowOffSocket;
    TAppearanceIDSet m_Upgradeable;
    TAppearanceIDSet m_Wearout;
    TAppearanceIDSet m_Expire;
    TAppearanceIDSet m_ExpireStop;
    TAppearanceIDSet m_DecoItemKit;
};

// The multi-use object types; one object per manager, refilled in place.
struct TUseableAppearances {
    TAppearanceIDSet m_Useable;
};

} // namespace dravo::appearances
