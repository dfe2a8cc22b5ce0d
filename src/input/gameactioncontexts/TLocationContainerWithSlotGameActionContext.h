#pragma once

#include "input/gameactioncontexts/IGameActionContext.h"

#include <cstdint>

namespace dravo::input {

// A slot of an open container. The slot values 254 and 255 are markers, not
// slot numbers: 254 is the move-up path, 255 a container window without a slot.
class TLocationContainerWithSlotGameActionContext : public IGameActionContext {
public:
    static constexpr int Kind = 1;
    static constexpr std::int32_t MoveUpSlot = 254;
    static constexpr std::int32_t NoSlot = 255;

    TLocationContainerWithSlotGameActionContext(std::uint8_t containerID, std::int32_t slot);

    int getKind() const override { return Kind; }
    std::uint8_t getContainerID() const { return m_containerID; }
    std::int32_t getSlot() const { return m_slot; }

private:
    std::uint8_t m_containerID;
    std::int32_t m_slot;
};

} // namespace dravo::input
