#pragma once

#include "input/gameactioncontexts/IGameActionContext.h"

namespace dravo::input {

// An entry of a battle list; the creature itself is the action's object context.
class TLocationBattleListGameActionContext : public IGameActionContext {
public:
    static constexpr int Kind = 2;

    int getKind() const override { return Kind; }
};

} // namespace dravo::input
