/*
 * Stores the five values as given: the markers 254 and 255 pass through unchanged, so readers must
 * test for them before using the slot as an index.
 */
#include "input/gameactioncontexts/TLocationContainerWithSlotGameActionContext.h"

namespace dravo::input {

TLocationContainerWithSlotGameActionContext::TLocationContainerWithSlotGameActionContext(
    std::uint8_t containerID, std::int32_t slot, std::uint8_t lootCorpseFlag, std::uint8_t containerFlag,
    bool manualSortMode)
    : m_containerID(containerID)
    , m_slot(slot)
    , m_lootCorpseFlag(lootCorpseFlag)
    , m_containerFlag(containerFlag)
    , m_manualSortMode(manualSortMode)
{
}

} // namespace dravo::input
