/*
 * Names an inventory slot by its number, fixed at construction.
 */
#pragma once

#include "input/gameactioncontexts/IGameActionContext.h"

#include <cstdint>

namespace dravo::input {

// An inventory slot of the own character.
class TLocationInventoryGameActionContext : public IGameActionContext {
public:
    // Zero is a real kind, so a handler cannot use 0 to mean that there is no context.
    static constexpr int Kind = 0;

    explicit TLocationInventoryGameActionContext(std::int32_t slot);

    int getKind() const override { return Kind; }
    std::int32_t getSlot() const { return m_slot; }

private:
    std::int32_t m_slot;
};

} // namespace dravo::input
