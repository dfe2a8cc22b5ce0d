#pragma once

#include "input/gameactioncontexts/IGameActionContext.h"

#include <cstdint>

namespace dravo::input {

// A creature as the object of an action, by the server's creature id.
class TObjectCreatureGameActionContext : public IGameActionContext {
public:
    static constexpr int Kind = 9;

    explicit TObjectCreatureGameActionContext(std::uint32_t creatureID)
        : m_creatureID(creatureID)
    {
    }

    int getKind() const override { return Kind; }
    std::uint32_t getCreatureID() const { return m_creatureID; }

private:
    std::uint32_t m_creatureID;
};

} // namespace dravo::input
