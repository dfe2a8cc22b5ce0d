/*
 * Hands the appearance type to the base class and keeps only the liquid type here, without
 * checking it.
 */
#include "input/gameactioncontexts/TLiquidObjectApperanceTypeGameActionContext.h"

namespace dravo::input {

TLiquidObjectApperanceTypeGameActionContext::TLiquidObjectApperanceTypeGameActionContext(
    std::uint16_t appearanceTypeID, std::int32_t liquidType)
    : TObjectApperanceTypeGameActionContext(appearanceTypeID)
    , m_liquidType(liquidType)
{
}

} // namespace dravo::input
