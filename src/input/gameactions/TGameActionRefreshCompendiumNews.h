#pragma once

#include "input/gameactions/IGameAction.h"

namespace dravo::input {

// Asks the news to be fetched again, e.g. after a login that changed which
// news the account gets.
class TGameActionRefreshCompendiumNews : public IGameAction {
public:
    static constexpr int ActionType = 225;

    int getActionType() const override { return ActionType; }
};

} // namespace dravo::input
