#pragma once

#include "input/gameactions/IGameAction.h"

#include <cstdint>
#include <memory>

namespace dravo::config {
class TClientOptions;
}

namespace dravo::creatures {

class TCreatureStorage;

// The inspection entries of a player's menu: inspect or ask to, and allow,
// revoke or invite the other way round.
class TInspectPlayerGameActionProvider {
public:
    TInspectPlayerGameActionProvider(std::shared_ptr<TCreatureStorage> pCreatureStorage,
        std::shared_ptr<config::TClientOptions> pClientOptions);
    virtual ~TInspectPlayerGameActionProvider();

    virtual void addGameActions(input::TGameActionList &actions, std::uint32_t creatureID) const;

private:
    std::shared_ptr<TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
};

} // namespace dravo::creatures
