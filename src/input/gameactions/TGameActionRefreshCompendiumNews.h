#pragma once

#include "input/gameactions/GameActionType.h"
#include "input/gameactions/IGameAction.h"

namespace dravo::input {

// Asks the news to be fetched again, e.g. after a login that changed which
// news the account gets.
class TGameActionRefreshCompendiumNews : public IGameAction {
public:
    static constexpr EGameActionType ActionType = EGameActionType::RefreshCompendiumNews;

    EGameActionType getActionType() const override { return ActionType; }
};

} // namespace dravo::input
