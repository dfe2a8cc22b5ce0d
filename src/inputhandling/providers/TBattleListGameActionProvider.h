#pragma once

#include "input/gameactions/IGameAction.h"

#include <cstdint>
#include <memory>

namespace dravo::input {
class TGenericObjectGameActionProvider;
}

namespace dravo::creatures {

// Everything for a battle-list entry: the creature's actions and the menu.
// It stands with the object provider it asks, above the creature handlers.
class TBattleListGameActionProvider {
public:
    explicit TBattleListGameActionProvider(
        std::shared_ptr<input::TGenericObjectGameActionProvider> pObjectProvider);
    virtual ~TBattleListGameActionProvider();

    virtual input::TGameActionList getGameActions(std::uint32_t creatureID) const;

private:
    std::shared_ptr<input::TGenericObjectGameActionProvider> m_pObjectProvider;
};

} // namespace dravo::creatures
