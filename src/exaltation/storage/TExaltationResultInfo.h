#pragma once

#include <cstdint>

namespace dravo::exaltation {

// What the forge added to a fusion, as the server numbers it.
enum EFusionBonusEffect : std::int32_t {
    FusionBonusEffectNone = 0,
    FusionBonusEffectNoDustCost = 1,
    FusionBonusEffectNoCoreCost = 2,
    FusionBonusEffectNoGoldCost = 3,
    FusionBonusEffectDowngradeResourceObject = 4,
    FusionBonusEffectKeepResourceObject = 5,
    FusionBonusEffectUpgradeResourceObject = 6,
    FusionBonusEffectDoubleUpgrade = 7,
    FusionBonusEffectTierLossPreventionTriggered = 8,
    FusionBonusEffectBackfillDust = 9,
    _FusionBonusEffect_AfterLast = 10,
};

// The outcome of a fusion or a transfer, for the result dialog.
struct TExaltationResultInfo {
    bool isFusion = true;
    bool isConvergence = false;
    bool wasSuccessful = false;
    std::uint16_t inputObjectTypeID = 0;
    std::uint8_t inputObjectTier = 0;
    std::uint16_t resultObjectTypeID = 0;
    std::uint8_t resultObjectTier = 0;
    EFusionBonusEffect fusionBonus = FusionBonusEffectNone;
    // The cores a transfer took.
    std::uint16_t amount = 0;
    std::uint16_t bonusObjectTypeID = 0;
    std::uint8_t bonusObjectTier = 0;
};

} // namespace dravo::exaltation
