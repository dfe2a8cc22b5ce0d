#include "input/gameactioncontexts/TLocationContainerWithSlotGameActionContext.h"

namespace dravo::input {

TLocationContainerWithSlotGameActionContext::TLocationContainerWithSlotGameActionContext(
    std::uint8_t containerID, std::int32_t slot)
    : m_containerID(containerID)
    , m_slot(slot)
{
}

} // namespace dravo::input
