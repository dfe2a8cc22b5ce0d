#pragma once

#include "input/gameactioncontexts/IGameActionContext.h"

#include <cstdint>

namespace dravo::input {

// A slot of an open container. The slot values 254 and 255 are markers, not
// slot numbers: 254 is the move-up path, 255 a container window without a slot.
// The trailing values are read by some readers only and never take part in
// equality: the container's action provider sets the loot-corpse flag (the
// container holding the slot is a loot corpse) and copies the container flag;
// the container window sets the manual-sort mode when it builds a drop target.
class TLocationContainerWithSlotGameActionContext : public IGameActionContext {
public:
    static constexpr int Kind = 1;
    static constexpr std::int32_t MoveUpSlot = 254;
    static constexpr std::int32_t NoSlot = 255;

    TLocationContainerWithSlotGameActionContext(std::uint8_t containerID, std::int32_t slot,
        std::uint8_t lootCorpseFlag = 0, std::uint8_t containerFlag = 0, bool manualSortMode = false);

    int getKind() const override { return Kind; }
    std::uint8_t getContainerID() const { return m_containerID; }
    std::int32_t getSlot() const { return m_slot; }
    std::uint8_t getLootCorpseFlag() const { return m_lootCorpseFlag; }
    std::uint8_t getContainerFlag() const { return m_containerFlag; }
    bool isManualSortMode() const { return m_manualSortMode; }

private:
    std::uint8_t m_containerID;
    std::int32_t m_slot;
    std::uint8_t m_lootCorpseFlag;
    std::uint8_t m_containerFlag;
    bool m_manualSortMode;
};

} // namespace dravo::input
