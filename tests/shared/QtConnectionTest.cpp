/*
 * Checks two helpers around Qt connections: one that holds connections and drops them together,
 * and one that turns a source's emissions into its own signal, at once or on the next turn of the
 * event loop. Each test connects objectNameChanged of a local QObject, renames that object through
 * fire(), and counts what arrives. Where forwarding is deferred, the count is read both before and
 * after runOneTurn(), since the deferred signal needs a running event loop.
 */
#include "shared/qtconnection/TQtConnectionManager.h"
#include "shared/qtconnection/TQtConnectionWrapper.h"

#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>
#include <vector>

namespace {

using shared::TQtConnectionManager;
using shared::TQtConnectionWrapper;

// Fires a source signal: objectNameChanged is emitted on every new name.
void fire(QObject &source)
{
    // setObjectName() emits only when the name really changes. The counter lives as long as the
    // process, so no name repeats, whichever sources and tests call this.
    static int s_counter = 0;
    source.setObjectName(QString::number(++s_counter));
}

// Lets the event loop turn once: a zero-interval timer started now fires
// after every zero-interval timer started before it.
void runOneTurn()
{
    QTimer sentinel;
    sentinel.setSingleShot(true);
    // The spy must exist before wait(), which runs the event loop until the timeout signal arrives
    // or its time limit passes. A failed ASSERT here leaves only this helper; the calling test
    // goes on.
    QSignalSpy spy(&sentinel, &QTimer::timeout);
    sentinel.start(0);
    ASSERT_TRUE(spy.wait());
}

TEST(TQtConnectionManagerTest, DisconnectAllDropsEveryConnection)
{
    QObject source;
    int calls = 0;
    TQtConnectionManager manager;
    manager.disconnectAll(); // empty: nothing to do
    // The handlers add 1 and 10, so the sum tells which of them ran: 11 means each ran once.
    manager.add(QObject::connect(&source, &QObject::objectNameChanged, [&calls] { ++calls; }));
    manager.add(QObject::connect(&source, &QObject::objectNameChanged, [&calls] { calls += 10; }));
    fire(source);
    EXPECT_EQ(calls, 11);

    manager.disconnectAll();
    fire(source);
    EXPECT_EQ(calls, 11);

    // The manager is usable again after dropping its connections.
    manager.add(QObject::connect(&source, &QObject::objectNameChanged, [&calls] { calls += 100; }));
    // Only the new handler may run: 11 + 100 = 111. Had the dropped connections come back, the sum
    // would be 122.
    fire(source);
    EXPECT_EQ(calls, 111);
}

TEST(TQtConnectionManagerTest, DestructionDisconnects)
{
    QObject source;
    int calls = 0;
    {
        // The inner scope ends the manager while the source lives on, so the emission after it
        // meets only what the destructor left connected.
        TQtConnectionManager manager;
        manager.add(QObject::connect(&source, &QObject::objectNameChanged, [&calls] { ++calls; }));
    }
    fire(source);
    EXPECT_EQ(calls, 0);
}

// One row of the table. The three vectors run in parallel with one entry per turn, so they need
// equal lengths. Counts are running totals, because the spy is not cleared between turns.
struct WrapperCase {
    const char *name;
    bool onlyFirst;
    bool asynchronous;
    std::vector<int> emissionsPerTurn;
    // Forwarded signals counted right after each turn's emissions and after the turn.
    std::vector<int> countAfterEmissions;
    std::vector<int> countAfterTurn;
};

class TQtConnectionWrapperTest : public ::testing::TestWithParam<WrapperCase> { };

TEST_P(TQtConnectionWrapperTest, ForwardsPerTurnAsConfigured)
{
    const WrapperCase &c = GetParam();
    QObject source;
    TQtConnectionWrapper wrapper;
    wrapper.setOnlyFirstEmission(c.onlyFirst);
    wrapper.setAsynchronous(c.asynchronous);
    wrapper.connections().add(QObject::connect(
        &source, &QObject::objectNameChanged, &wrapper, &TQtConnectionWrapper::onSignalEmitted));
    // Attached before the first emission, so it sees every forward, including synchronous ones
    // made inside fire().
    QSignalSpy spy(&wrapper, &TQtConnectionWrapper::signal);

    std::vector<int> afterEmissions;
    std::vector<int> afterTurn;
    for (const int emissions : c.emissionsPerTurn) {
        for (int i = 0; i < emissions; ++i)
            fire(source);
        // Read before the event loop runs: a deferred forward must not show here yet, a
        // synchronous one must.
        afterEmissions.push_back(spy.count());
        runOneTurn();
        afterTurn.push_back(spy.count());
    }
    EXPECT_EQ(afterEmissions, c.countAfterEmissions);
    EXPECT_EQ(afterTurn, c.countAfterTurn);
}

// In everyTurnAsync, three emissions leave the count at 0 and the turn raises it to 1; the next
// single emission still reads 1, then 2. In firstOnlyAsync the second turn adds nothing, because
// nobody resets the emission count between turns.
INSTANTIATE_TEST_SUITE_P(Modes, TQtConnectionWrapperTest,
    ::testing::Values(WrapperCase { "firstOnlyAsync", true, true, { 3, 1 }, { 0, 1 }, { 1, 1 } },
        WrapperCase { "everyTurnAsync", false, true, { 3, 1, 1 }, { 0, 1, 2 }, { 1, 2, 3 } },
        WrapperCase { "everyEmissionSync", false, false, { 3, 1 }, { 3, 4 }, { 3, 4 } },
        WrapperCase { "firstOnlySync", true, false, { 3, 1 }, { 1, 1 }, { 1, 1 } }),
    [](const ::testing::TestParamInfo<WrapperCase> &info) { return info.param.name; });

// Sets neither mode, so the defaults are under test: two emissions give nothing until the loop
// turns, then a single signal.
TEST(TQtConnectionWrapperStateTest, NewWrapperForwardsFirstEmissionAfterEachReset)
{
    QObject source;
    TQtConnectionWrapper wrapper;
    wrapper.connections().add(QObject::connect(
        &source, &QObject::objectNameChanged, &wrapper, &TQtConnectionWrapper::onSignalEmitted));
    QSignalSpy spy(&wrapper, &TQtConnectionWrapper::signal);

    fire(source);
    fire(source);
    EXPECT_EQ(spy.count(), 0);
    runOneTurn();
    EXPECT_EQ(spy.count(), 1);

    wrapper.resetEmissionCount();
    fire(source);
    runOneTurn();
    EXPECT_EQ(spy.count(), 2);
}

TEST(TQtConnectionWrapperStateTest, MovesToNewSources)
{
    QObject oldSource;
    QObject newSource;
    TQtConnectionWrapper wrapper;
    // With every emission forwarded synchronously, the counts below can be read straight after
    // fire(), without a turn of the loop.
    wrapper.setOnlyFirstEmission(false);
    wrapper.setAsynchronous(false);
    wrapper.connections().add(QObject::connect(
        &oldSource, &QObject::objectNameChanged, &wrapper, &TQtConnectionWrapper::onSignalEmitted));
    QSignalSpy spy(&wrapper, &TQtConnectionWrapper::signal);

    wrapper.connections().disconnectAll();
    wrapper.connections().add(QObject::connect(
        &newSource, &QObject::objectNameChanged, &wrapper, &TQtConnectionWrapper::onSignalEmitted));
    wrapper.resetEmissionCount();
    fire(oldSource);
    EXPECT_EQ(spy.count(), 0);
    fire(newSource);
    EXPECT_EQ(spy.count(), 1);
}

TEST(TQtConnectionWrapperStateTest, AsynchronousAgainAfterSynchronous)
{
    QObject source;
    TQtConnectionWrapper wrapper;
    wrapper.setOnlyFirstEmission(false);
    wrapper.setAsynchronous(false);
    wrapper.setAsynchronous(true);
    wrapper.setAsynchronous(true); // keeps the one timer
    wrapper.connections().add(QObject::connect(
        &source, &QObject::objectNameChanged, &wrapper, &TQtConnectionWrapper::onSignalEmitted));
    QSignalSpy spy(&wrapper, &TQtConnectionWrapper::signal);

    // Two emissions within one turn must end in one forward, although the asynchronous mode was
    // switched on twice.
    fire(source);
    fire(source);
    EXPECT_EQ(spy.count(), 0);
    runOneTurn();
    EXPECT_EQ(spy.count(), 1);
}

// Has no count to compare: it passes if neither the emission nor the turn after the wrapper's end
// reaches the deleted object. Qt drops a connection when its receiver is destroyed.
TEST(TQtConnectionWrapperStateTest, DestroyedWrapperIsNotForwardedTo)
{
    QObject source;
    auto pWrapper = std::make_unique<TQtConnectionWrapper>();
    pWrapper->connections().add(QObject::connect(
        &source, &QObject::objectNameChanged, pWrapper.get(), &TQtConnectionWrapper::onSignalEmitted));
    fire(source); // pending forward
    pWrapper.reset();
    fire(source);
    runOneTurn(); // the pending timer went with the wrapper
    SUCCEED();
}

} // namespace
