/*
 * Stores the slot number as given, without a range check.
 */
#include "input/gameactioncontexts/TLocationInventoryGameActionContext.h"

namespace dravo::input {

TLocationInventoryGameActionContext::TLocationInventoryGameActionContext(std::int32_t slot)
    : m_slot(slot)
{
}

} // namespace dravo::input
