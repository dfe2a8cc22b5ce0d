#pragma once

#include <cstdint>

namespace dravo::appearances {

// Object type ids with a meaning of their own, as the last loaded appearances
// file names them; read by every feature that deals with money or rewards.
struct TSpecialMeaningAppearanceIds {
    std::uint16_t m_GoldCoinID = 0;
    std::uint16_t m_PlatinumCoinID = 0;
    std::uint16_t m_CrystalCoinID = 0;
    std::uint16_t m_DravoCoinID = 0;
    std::uint16_t m_StampedLetterID = 0;
    std::uint16_t m_SupplyStashID = 0;
    std::uint16_t m_StandardRewardChestID = 0;

    static TSpecialMeaningAppearanceIds &current();
};

} // namespace dravo::appearances
