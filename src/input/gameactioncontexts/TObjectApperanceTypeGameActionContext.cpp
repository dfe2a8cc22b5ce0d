/*
 * Stores the 16-bit type id that the liquid, upgradeable and kit contexts pass up.
 */
#include "input/gameactioncontexts/TObjectApperanceTypeGameActionContext.h"

namespace dravo::input {

TObjectApperanceTypeGameActionContext::TObjectApperanceTypeGameActionContext(std::uint16_t appearanceTypeID)
    : m_appearanceTypeID(appearanceTypeID)
{
}

} // namespace dravo::input
