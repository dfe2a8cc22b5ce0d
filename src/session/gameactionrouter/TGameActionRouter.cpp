/*
 * Passes each action unchanged to the internal router, which this object creates and shares
 * through getInternalRouter, so handlers and producers meet at one bus.
 */
#include "session/gameactionrouter/TGameActionRouter.h"

#include "session/gameactionrouter/TInternalGameActionRouter.h"

namespace dravo::game {

TGameActionRouter::TGameActionRouter()
    : m_pInternalRouter(std::make_shared<TInternalGameActionRouter>())
{
}

TGameActionRouter::~TGameActionRouter() = default;

void TGameActionRouter::handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction)
{
    m_pInternalRouter->handleGameActionInternal(std::move(pGameAction));
}

} // namespace dravo::game
