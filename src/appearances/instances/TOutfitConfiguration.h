/*
 * Plain values describing how an outfit is coloured and equipped, compared as a whole.
 */
#pragma once

#include <cstdint>

namespace dravo::appearances {

// An outfit's four palette colours and its two add-ons (0 or 1 each).
struct TOutfitConfiguration {
    std::uint8_t m_HeadColor = 0;
    std::uint8_t m_TorsoColor = 0;
    std::uint8_t m_LegsColor = 0;
    std::uint8_t m_DetailColor = 0;
    std::uint8_t m_HasFirstAddOn = 0;
    std::uint8_t m_HasSecondAddOn = 0;

    // Equal only when all six members match; a new member has to be added here, or outfits
    // differing in it alone would count as equal.
    bool operator==(const TOutfitConfiguration &other) const
    {
        return m_HeadColor == other.m_HeadColor && m_TorsoColor == other.m_TorsoColor &&
            m_LegsColor == other.m_LegsColor && m_DetailColor == other.m_DetailColor &&
            m_HasFirstAddOn == other.m_HasFirstAddOn && m_HasSecondAddOn == other.m_HasSecondAddOn;
    }
};

} // namespace dravo::appearances
