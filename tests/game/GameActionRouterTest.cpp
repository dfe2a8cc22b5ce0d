/*
 * Sends a game action into a router and checks who gets to see it. The internal router announces
 * each action through two signals: publishGameActionInternal serves the handlers of that router,
 * and publishGameActionBetweenRouters carries the action to other routers with a set of router
 * IDs. Connections and spies are set up before the action is sent, since the results are read
 * right after the call returns.
 */
#include "game/gameactionrouter/TGameActionRouter.h"
#include "game/gameactionrouter/TInternalGameActionRouter.h"
#include "input/gameactions/IGameAction.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::game::TGameActionRouter;
using dravo::game::TInternalGameActionRouter;

class TTypedGameAction : public dravo::input::IGameAction {
public:
    int getActionType() const override { return 7; }
};

TEST(GameActionRouterTest, HandlersSeeEveryActionInConnectionOrder)
{
    TGameActionRouter router;
    std::vector<int> calls;
    QObject::connect(router.getInternalRouter().get(), &TInternalGameActionRouter::publishGameActionInternal,
        [&calls](const auto &) { calls.push_back(1); });
    QObject::connect(router.getInternalRouter().get(), &TInternalGameActionRouter::publishGameActionInternal,
        [&calls](const auto &) { calls.push_back(2); });
    // Argument 0 of this signal is the action, argument 1 the set of router IDs checked below.
    QSignalSpy betweenRouters(
        router.getInternalRouter().get(), &TInternalGameActionRouter::publishGameActionBetweenRouters);

    router.handleGameAction(std::make_shared<TTypedGameAction>());

    EXPECT_EQ(calls, (std::vector<int> { 1, 2 }));
    ASSERT_EQ(betweenRouters.count(), 1);
    // On its first hop the set holds one ID, the sender's own.
    EXPECT_EQ(betweenRouters.at(0).at(1).value<QSet<int>>(),
        QSet<int> { router.getInternalRouter()->getRouterID() });
}

TEST(GameActionRouterTest, ActionPassedBetweenRoutersIsHandledOnceByEach)
{
    TGameActionRouter client;
    TGameActionRouter session;
    EXPECT_NE(client.getInternalRouter()->getRouterID(), session.getInternalRouter()->getRouterID());
    // Connected both ways, as the client's and a session's routers are.
    QObject::connect(client.getInternalRouter().get(),
        &TInternalGameActionRouter::publishGameActionBetweenRouters, session.getInternalRouter().get(),
        &TInternalGameActionRouter::handleGameActionFromOtherRouter);
    // This second connection closes a loop, so the session's announcement leads straight back to
    // the client. The counts of 1 below show that the action stops there and is not handled again.
    QObject::connect(session.getInternalRouter().get(),
        &TInternalGameActionRouter::publishGameActionBetweenRouters, client.getInternalRouter().get(),
        &TInternalGameActionRouter::handleGameActionFromOtherRouter);
    QSignalSpy clientHandlers(
        client.getInternalRouter().get(), &TInternalGameActionRouter::publishGameActionInternal);
    QSignalSpy sessionHandlers(
        session.getInternalRouter().get(), &TInternalGameActionRouter::publishGameActionInternal);

    client.handleGameAction(std::make_shared<TTypedGameAction>());

    EXPECT_EQ(clientHandlers.count(), 1);
    EXPECT_EQ(sessionHandlers.count(), 1);
}

} // namespace
