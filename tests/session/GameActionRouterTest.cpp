/*
 * Checks how game actions travel through TGameActionRouter objects, alone and linked to each
 * other. Each test makes routers through the fixture, links them with one-way chain calls, raises
 * an action on one of them and compares the journal with the expected order of names. What the
 * linked cases rely on is the set of router IDs that goes along with an action, which stops it
 * from entering the same router twice.
 */
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/IGameAction.h"
#include "session/gameactionrouter/TGameActionRouter.h"
#include "session/gameactionrouter/TInternalGameActionRouter.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using dravo::game::TGameActionRouter;
using dravo::game::TInternalGameActionRouter;

// The type returned is arbitrary here, since the tests look only at which routers the action
// reaches.
class TRoutedGameAction : public dravo::input::IGameAction {
public:
    dravo::input::EGameActionType getActionType() const override
    {
        return dravo::input::EGameActionType::UseOnYourself;
    }
};

// Routers whose handlers write their router's name into one journal, so a
// test sees which handlers an action reached and in which order.
class GameActionRouterTest : public ::testing::Test {
protected:
    // The reference stays valid when further routers are added, because the vector holds pointers
    // and only those move when it grows.
    TGameActionRouter &addRouter(const std::string &name)
    {
        m_routers.push_back(std::make_unique<TGameActionRouter>());
        TGameActionRouter &router = *m_routers.back();
        QObject::connect(router.getInternalRouter().get(),
            &TInternalGameActionRouter::publishGameActionInternal,
            [this, name](const auto &) { m_journal.push_back(name); });
        return router;
    }

    // Links one direction only, so a two-way link takes two calls with the arguments swapped. The
    // returned connection lets a test cut the link again.
    static QMetaObject::Connection chain(TGameActionRouter &from, TGameActionRouter &to)
    {
        return QObject::connect(from.getInternalRouter().get(),
            &TInternalGameActionRouter::publishGameActionBetweenRouters, to.getInternalRouter().get(),
            &TInternalGameActionRouter::handleGameActionFromOtherRouter);
    }

    static void publish(TGameActionRouter &router)
    {
        router.handleGameAction(std::make_shared<TRoutedGameAction>());
    }

    std::vector<std::unique_ptr<TGameActionRouter>> m_routers;
    std::vector<std::string> m_journal;
};

TEST_F(GameActionRouterTest, EveryHandlerOfALoneRouterRunsOnceInConnectionOrder)
{
    TGameActionRouter &router = addRouter("first");
    QObject::connect(router.getInternalRouter().get(), &TInternalGameActionRouter::publishGameActionInternal,
        [this](const auto &) { m_journal.push_back("second"); });
    int handOvers = 0;
    // A hand-over is announced even though no other router is linked. The set already holds the
    // router's own ID at that moment, which is what later keeps the action from coming back to it.
    QObject::connect(router.getInternalRouter().get(),
        &TInternalGameActionRouter::publishGameActionBetweenRouters,
        [&handOvers, &router](const auto &, std::set<std::size_t> &IDsOfRouters) {
            ++handOvers;
            EXPECT_EQ(IDsOfRouters, std::set<std::size_t> { router.getInternalRouter()->getRouterID() });
        });

    publish(router);

    EXPECT_EQ(m_journal, (std::vector<std::string> { "first", "second" }));
    EXPECT_EQ(handOvers, 1);
}

TEST_F(GameActionRouterTest, ChainedRoutersDeliverOnceToEachStartingWhereTheActionWasRaised)
{
    TGameActionRouter &client = addRouter("client");
    TGameActionRouter &session = addRouter("session");
    chain(client, session);
    // The two links form a loop. An action raised on client goes to session, whose hand-over back
    // to client has to be ignored, or the journal would show client again.
    chain(session, client);

    publish(client);
    EXPECT_EQ(m_journal, (std::vector<std::string> { "client", "session" }));

    m_journal.clear();
    publish(session);
    EXPECT_EQ(m_journal, (std::vector<std::string> { "session", "client" }));
}

TEST_F(GameActionRouterTest, ARouterChainedBehindAnotherIsReachedDepthFirst)
{
    TGameActionRouter &client = addRouter("client");
    TGameActionRouter &session = addRouter("session");
    TGameActionRouter &third = addRouter("third");
    chain(client, session);
    chain(session, client);
    // third has no link to client, so the action can reach it only by session passing on what it
    // received.
    chain(session, third);
    chain(third, session);

    publish(client);

    EXPECT_EQ(m_journal, (std::vector<std::string> { "client", "session", "third" }));
}

// Every router chained to every other: the second hand-over from the first
// router must see the mark the third router left during the first one.
TEST_F(GameActionRouterTest, ARingOfRoutersDeliversToEachRouterOnce)
{
    TGameActionRouter &a = addRouter("a");
    TGameActionRouter &b = addRouter("b");
    TGameActionRouter &c = addRouter("c");
    // Links are made in the order a-b, a-c, b-a, b-c, c-a, c-b. An action raised on a goes to b,
    // which passes it to c; when a then hands over to c directly, c's ID is already in the set, so
    // c is not journalled twice.
    for (TGameActionRouter *pFrom : { &a, &b, &c }) {
        for (TGameActionRouter *pTo : { &a, &b, &c }) {
            if (pFrom != pTo)
                chain(*pFrom, *pTo);
        }
    }

    publish(a);

    EXPECT_EQ(m_journal, (std::vector<std::string> { "a", "b", "c" }));
}

TEST_F(GameActionRouterTest, ADroppedRouterNoLongerHearsTheOtherSide)
{
    TGameActionRouter &client = addRouter("client");
    TGameActionRouter &session = addRouter("session");
    const QMetaObject::Connection toSession = chain(client, session);
    const QMetaObject::Connection toClient = chain(session, client);

    // With both directions cut, the action still reaches client's own handler, but session's name
    // must stay out of the journal.
    QObject::disconnect(toSession);
    QObject::disconnect(toClient);
    publish(client);

    EXPECT_EQ(m_journal, (std::vector<std::string> { "client" }));
}

TEST_F(GameActionRouterTest, EachNewRouterDrawsTheNextIdentifier)
{
    const std::size_t first = addRouter("first").getInternalRouter()->getRouterID();
    const std::size_t second = addRouter("second").getInternalRouter()->getRouterID();

    // The first number depends on how many routers the process made before this test, so only its
    // lower bound is checked, and the second is compared relative to it.
    EXPECT_GE(first, 1u);
    EXPECT_EQ(second, first + 1);
}

} // namespace
