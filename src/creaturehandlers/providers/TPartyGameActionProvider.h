#pragma once

#include "input/gameactions/IGameAction.h"

#include <cstdint>
#include <memory>

namespace dravo::game {
class TPlayerData;
}

namespace dravo::creatures {

class TCreatureStorage;

// The party entries of a creature's menu, by the party flags of the player's
// own creature and of the creature asked about.
class TPartyGameActionProvider {
public:
    TPartyGameActionProvider(
        std::shared_ptr<TCreatureStorage> pCreatureStorage, std::shared_ptr<game::TPlayerData> pPlayerData);
    virtual ~TPartyGameActionProvider();

    virtual void addGameActions(input::TGameActionList &actions, std::uint32_t creatureID) const;

private:
    std::shared_ptr<TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<game::TPlayerData> m_pPlayerData;
};

} // namespace dravo::creatures
