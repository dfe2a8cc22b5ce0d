/*
 * Publishes an action to this router's own handlers first and then to other routers, along with
 * the set of router ids that have already seen it.
 */
#include "game/gameactionrouter/TInternalGameActionRouter.h"

#include <atomic>

namespace dravo::game {
namespace {

int nextRouterID()
{
    // Starts at 1 and is atomic, so routers created on different threads still get distinct ids.
    static std::atomic<int> counter { 1 };
    return counter++;
}

} // namespace

TInternalGameActionRouter::TInternalGameActionRouter()
    : m_routerID(nextRouterID())
{
}

void TInternalGameActionRouter::handleGameActionInternal(
    std::shared_ptr<dravo::input::IGameAction> pGameAction)
{
    emit publishGameActionInternal(pGameAction);
    emit publishGameActionBetweenRouters(pGameAction, QSet<int> { m_routerID });
}

void TInternalGameActionRouter::handleGameActionFromOtherRouter(
    std::shared_ptr<dravo::input::IGameAction> pGameAction, QSet<int> IDsOfRouters)
{
    // An action from router 1 reaches router 2 with {1}, leaves with {1, 2} and is dropped when it
    // comes back to router 1.
    if (IDsOfRouters.contains(m_routerID))
        return;
    IDsOfRouters.insert(m_routerID);
    emit publishGameActionInternal(pGameAction);
    emit publishGameActionBetweenRouters(pGameAction, IDsOfRouters);
}

} // namespace dravo::game
