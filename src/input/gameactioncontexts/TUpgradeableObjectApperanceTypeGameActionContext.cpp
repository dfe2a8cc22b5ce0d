/*
 * Passes the appearance type to the base and keeps the tier beside it; a tier of 0 is stored like
 * any other.
 */
#include "input/gameactioncontexts/TUpgradeableObjectApperanceTypeGameActionContext.h"

namespace dravo::input {

TUpgradeableObjectApperanceTypeGameActionContext::TUpgradeableObjectApperanceTypeGameActionContext(
    std::uint16_t appearanceTypeID, std::uint8_t upgradeTier)
    : TObjectApperanceTypeGameActionContext(appearanceTypeID)
    , m_upgradeTier(upgradeTier)
{
}

} // namespace dravo::input
