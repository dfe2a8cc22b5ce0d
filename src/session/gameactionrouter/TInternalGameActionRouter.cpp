/*
 * Publishes an action to the router's own handlers first and then to chained routers, with a set
 * of router identifiers that keeps it from circling.
 */
#include "session/gameactionrouter/TInternalGameActionRouter.h"

namespace dravo::game {
namespace {

// Routers are made on the main thread only; identifiers are never reused in a run.
std::size_t nextRouterID()
{
    static std::size_t counter = 1;
    return counter++;
}

} // namespace

TInternalGameActionRouter::TInternalGameActionRouter()
    : m_ID(nextRouterID())
{
}

void TInternalGameActionRouter::handleGameActionInternal(
    std::shared_ptr<dravo::input::IGameAction> pGameAction)
{
    emit publishGameActionInternal(pGameAction);
    // The set is a local passed on by reference, so routers must be chained with direct
    // connections.
    std::set<std::size_t> IDsOfRouters { m_ID };
    emit publishGameActionBetweenRouters(pGameAction, IDsOfRouters);
}

void TInternalGameActionRouter::handleGameActionFromOtherRouter(
    std::shared_ptr<dravo::input::IGameAction> pGameAction, std::set<std::size_t> &IDsOfRouters)
{
    // With routers 1 and 2 chained both ways, 1 starts with {1}, 2 makes it {1, 2}, and back at 1
    // the insert fails and the action stops.
    if (!IDsOfRouters.insert(m_ID).second)
        return;
    emit publishGameActionInternal(pGameAction);
    emit publishGameActionBetweenRouters(pGameAction, IDsOfRouters);
}

} // namespace dravo::game
