#pragma once

#include "input/gameactions/IGameAction.h"

namespace dravo::input::gameactions {

// An action whose type says all there is to say.
class TGameActionSimple : public IGameAction {
public:
    explicit TGameActionSimple(int actionType);

    int getActionType() const override { return m_actionType; }

private:
    int m_actionType;
};

} // namespace dravo::input::gameactions
