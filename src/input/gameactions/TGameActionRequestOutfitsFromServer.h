#pragma once

#include "input/gameactions/GameActionType.h"
#include "input/gameactions/IGameAction.h"

#include <cstdint>

namespace dravo::input {

// Asks the server for the outfits to choose from: the own ones (kind 0), a
// hireling's (kind 2, with its creature id) or a store offer's to try on.
class TGameActionRequestOutfitsFromServer : public IGameAction {
public:
    static constexpr EGameActionType ActionType = EGameActionType::RequestOutfitsFromServer;

    TGameActionRequestOutfitsFromServer(
        std::int32_t requestKind, std::uint16_t typeId, std::uint32_t creatureId);

    EGameActionType getActionType() const override { return ActionType; }
    std::int32_t getRequestKind() const { return m_requestKind; }
    std::uint16_t getTypeId() const { return m_typeId; }
    std::uint32_t getCreatureId() const { return m_creatureId; }

private:
    std::int32_t m_requestKind;
    std::uint16_t m_typeId;
    std::uint32_t m_creatureId;
};

} // namespace dravo::input
