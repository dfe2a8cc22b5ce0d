/*
 * Adds a tier to the object context and reports variant 2 under the inherited kind 8.
 */
#pragma once

#include "input/gameactioncontexts/TObjectApperanceTypeGameActionContext.h"

namespace dravo::input {

// An object that carries an upgrade tier.
class TUpgradeableObjectApperanceTypeGameActionContext : public TObjectApperanceTypeGameActionContext {
public:
    // Readers need this value besides the kind before they cast, because plain, liquid and
    // upgradeable objects share kind 8.
    static constexpr std::int32_t Variant = 2;

    TUpgradeableObjectApperanceTypeGameActionContext(
        std::uint16_t appearanceTypeID, std::uint8_t upgradeTier);

    std::int32_t getVariant() const override { return Variant; }
    std::uint8_t getUpgradeTier() const { return m_upgradeTier; }

private:
    std::uint8_t m_upgradeTier;
};

} // namespace dravo::input
