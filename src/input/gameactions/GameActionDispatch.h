#pragma once

#include "input/gameactions/IGameAction.h"

#include <memory>

namespace dravo::input {

// Hands the action to a handler's slot for one action class; an action of
// another class than its type promises is not handed on.
template<typename Receiver, typename Action>
void callWithActionOfClass(Receiver &receiver, void (Receiver::*pSlot)(std::shared_ptr<Action>),
    const std::shared_ptr<IGameAction> &pGameAction)
{
    if (auto pAction = std::dynamic_pointer_cast<Action>(pGameAction))
        (receiver.*pSlot)(std::move(pAction));
}

} // namespace dravo::input
