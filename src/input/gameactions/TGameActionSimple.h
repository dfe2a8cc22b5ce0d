#pragma once

#include "input/gameactions/GameActionTypeFwd.h"
#include "input/gameactions/IGameAction.h"

namespace dravo::input::gameactions {

// An action whose type says all there is to say. The type is the enum, not an
// int, so that a type written as a bare number does not compile.
class TGameActionSimple : public IGameAction {
public:
    explicit TGameActionSimple(EGameActionType actionType);

    EGameActionType getActionType() const override { return m_actionType; }

private:
    EGameActionType m_actionType;
};

} // namespace dravo::input::gameactions
