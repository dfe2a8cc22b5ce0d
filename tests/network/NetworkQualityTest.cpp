/*
 * Checks the ping schedule, timeout reports and latency figures of the network quality handler
 * without real waiting. The fixture hands it a manual clock, and time passes as the tests advance
 * that clock and call checkPing. Pings leave the handler as signals, which the fixture records
 * with the clock's time, while server traffic is played by calling the message methods directly.
 * Times in the tests are offsets in milliseconds from the clock's start.
 */
#include "ManualClock.h"
#include "network/quality/TNetworkQualityProtocolMessageHandler.h"

#include <QSignalSpy>

#include <functional>
#include <gtest/gtest.h>

using dravo::network::EConnectionType;
using dravo::network::TNetworkQualityProtocolMessageHandler;
namespace protocol = dravo::protobuf::protocol;

namespace {

class NetworkQualityTest : public ::testing::Test {
protected:
    // The members are initialised before this body runs, so the ping recorder is already connected
    // when the login success arrives.
    NetworkQualityTest() { m_handler.onLoginSuccess(protocol::GameserverMessageLoginSuccess()); }

    // Runs the periodic step every 50 ms up to the given offset.
    void runUntil(shared::TMilliseconds offset)
    {
        // The clock moves before the step, so the step at the offset itself is included:
        // runUntil(50) makes exactly one, at 50. Offsets count from the start of the test, not
        // from the previous call, and one already reached does nothing.
        while (m_pClock->now < m_start + offset) {
            m_pClock->now += 50;
            m_handler.checkPing();
        }
    }

    std::vector<shared::TMilliseconds> pingOffsets() const
    {
        std::vector<shared::TMilliseconds> offsets;
        for (const auto &at : m_pingTimes)
            offsets.push_back(at - m_start);
        return offsets;
    }

    static std::shared_ptr<protocol::GameserverMessage> message(bool ping = false)
    {
        auto pMessage = std::make_shared<protocol::GameserverMessage>();
        // Asking for the mutable extension is enough to mark it as present, even though no field
        // in it is set.
        if (ping)
            pMessage->MutableExtension(protocol::gameserver_ping);
        return pMessage;
    }

    // A server that answers each ping 50 ms after it and pings the client
    // every 5 s, of which nothing arrives while `lost` holds.
    void runTalkingServerUntil(
        shared::TMilliseconds offset, const std::function<bool(shared::TMilliseconds)> &lost)
    {
        while (m_pClock->now < m_start + offset) {
            const std::size_t pingsBefore = m_pingTimes.size();
            // The step comes before the clock moves, unlike in runUntil, so a ping sent here is
            // answered 50 ms later. A lost answer is not made up for, because the next round
            // compares against a fresh count.
            m_handler.checkPing();
            m_pClock->now += 50;
            const shared::TMilliseconds at = m_pClock->now - m_start;
            if (lost(at))
                continue;
            if (m_pingTimes.size() > pingsBefore) {
                auto pAnswer = std::make_shared<protocol::GameserverMessage>();
                pAnswer->MutableExtension(protocol::gameserver_ping_back);
                m_handler.onAnyMessage(pAnswer);
                m_handler.onPingBackMessage(protocol::GameserverMessagePingBack());
            }
            if (at % 5000 == 0) {
                m_handler.onAnyMessage(message(true));
                m_handler.onPingMessage(protocol::GameserverMessagePing());
            }
        }
    }

    // The order of these members matters: the start time and the handler both need the clock, and
    // the connection needs the handler and the list it appends to.
    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    const shared::TMilliseconds m_start = m_pClock->now;
    TNetworkQualityProtocolMessageHandler m_handler { m_pClock };
    std::vector<shared::TMilliseconds> m_pingTimes;
    QMetaObject::Connection m_pingConnection =
        QObject::connect(&m_handler, &TNetworkQualityProtocolMessageHandler::sendPingMessage,
            [this](const protocol::GameclientMessagePing &) { m_pingTimes.push_back(m_pClock->now); });
};

TEST_F(NetworkQualityTest, ASilentServerGetsThreePingsAndOneTimeout)
{
    QSignalSpy timeouts(&m_handler, &TNetworkQualityProtocolMessageHandler::pingTimeoutOccurred);
    QSignalSpy recoveries(&m_handler, &TNetworkQualityProtocolMessageHandler::pingTimeoutRecovered);
    // The last ping goes out at 10000 and the timeout must not be reported by 14950. Running on to
    // 60000 shows that it comes once and that no further pings follow it.
    runUntil(14950);
    EXPECT_EQ(timeouts.count(), 0);
    runUntil(60000);
    // The first step after the login success pings at once.
    EXPECT_EQ(pingOffsets(), (std::vector<shared::TMilliseconds> { 50, 5000, 10000 }));
    EXPECT_EQ(timeouts.count(), 1);

    m_handler.onAnyMessage(message());
    // The second message finds the timeout already recovered, so it must not report a recovery
    // again.
    m_handler.onAnyMessage(message());
    EXPECT_EQ(recoveries.count(), 1);
}

// Whatever the schedule had come to while the server was silent, its first
// word ends the silence: the timeout is reported once, and pings measure
// the connection again.
TEST_F(NetworkQualityTest, AServerThatSpeaksAgainAfterASilenceIsTimedOutOnceAndPingedAgain)
{
    QSignalSpy timeouts(&m_handler, &TNetworkQualityProtocolMessageHandler::pingTimeoutOccurred);
    QSignalSpy recoveries(&m_handler, &TNetworkQualityProtocolMessageHandler::pingTimeoutRecovered);
    // Messages at 10050 up to and including 42000 are lost, so the first run ends still in
    // silence. The server's own ping at 45000 breaks it at the latest.
    const auto lostFor32Seconds = [](shared::TMilliseconds at) { return at > 10000 && at <= 42000; };
    runTalkingServerUntil(42000, lostFor32Seconds);
    EXPECT_EQ(timeouts.count(), 1);
    const std::size_t pingsInTheSilence = m_pingTimes.size();

    runTalkingServerUntil(120000, lostFor32Seconds);
    EXPECT_EQ(timeouts.count(), 1) << "the warning came back";
    EXPECT_EQ(recoveries.count(), 1);
    EXPECT_GT(m_pingTimes.size(), pingsInTheSilence) << "no ping after the silence";
    EXPECT_TRUE(m_handler.isLatencyMeasured());
    EXPECT_EQ(m_handler.latency(), 50) << "an unanswered ping of the silence was taken for the answered one";
}

TEST_F(NetworkQualityTest, AnAnswerMeasuresTheRoundTripAndDelaysTheNextPing)
{
    runUntil(50);
    // The ping went out at 50 and its answer comes at 90, hence a latency of 40. The next ping is
    // due 20000 after the answer, at 20090, not 20000 after the ping.
    m_pClock->now += 40;
    m_handler.onPingBackMessage(protocol::GameserverMessagePingBack());
    EXPECT_EQ(m_handler.latency(), 40);
    EXPECT_TRUE(m_handler.isLatencyMeasured());
    const shared::TMilliseconds answeredAt = m_pClock->now - m_start;
    runUntil(answeredAt + 19950);
    EXPECT_EQ(m_pingTimes.size(), 1u);
    runUntil(answeredAt + 20000);
    EXPECT_EQ(m_pingTimes.size(), 2u);
}

struct EstimateRow {
    shared::TMilliseconds waited;
    shared::TMilliseconds latency;
};

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class LatencyEstimateTest : public NetworkQualityTest, public ::testing::WithParamInterface<EstimateRow> { };

TEST_P(LatencyEstimateTest, AMissingAnswerShowsTheTimeWaitedInHalfSeconds)
{
    runUntil(50);
    // The ping of offset 50 stays unanswered. A wait of 1700 is rounded down to 1500 and 2200 to
    // 2000, while 1000 still shows 0. Such an estimate must not count as measured.
    m_pClock->now += GetParam().waited;
    m_handler.checkPing();
    EXPECT_EQ(m_handler.latency(), GetParam().latency);
    EXPECT_FALSE(m_handler.isLatencyMeasured());
}

INSTANTIATE_TEST_SUITE_P(Waits, LatencyEstimateTest,
    ::testing::Values(EstimateRow { 1000, 0 }, EstimateRow { 1700, 1500 }, EstimateRow { 2200, 2000 }));

TEST_F(NetworkQualityTest, OtherTrafficPullsTheNextPingIn)
{
    runUntil(50);
    m_handler.onPingBackMessage(protocol::GameserverMessagePingBack());
    runUntil(1000);
    // The answer at 50 alone would put the next ping at 20050. This message at 1000 brings it
    // forward to 6000, 5000 after the traffic.
    m_handler.onAnyMessage(message());
    runUntil(5950);
    EXPECT_EQ(m_pingTimes.size(), 1u);
    runUntil(6000);
    EXPECT_EQ(m_pingTimes.size(), 2u);
}

TEST_F(NetworkQualityTest, ALoginSuccessForgetsThePingsOfTheConnectionBefore)
{
    runUntil(50);
    m_pClock->now += 3000;
    // The ping of offset 50 is still open when the new login arrives at 3050. Were it kept, the
    // answer at 3080 would measure 3030; no ping has gone out since the login, so the answer must
    // measure nothing.
    m_handler.onLoginSuccess(protocol::GameserverMessageLoginSuccess());
    m_pClock->now += 30;
    m_handler.onPingBackMessage(protocol::GameserverMessagePingBack());
    EXPECT_EQ(m_handler.latency(), 0);
    EXPECT_FALSE(m_handler.isLatencyMeasured());
}

TEST_F(NetworkQualityTest, ServerPingsAreAnsweredAndReportedWithTheirPacket)
{
    QSignalSpy pingBacks(&m_handler, &TNetworkQualityProtocolMessageHandler::sendPingBackMessage);
    std::vector<std::pair<quint32, EConnectionType>> received;
    QObject::connect(&m_handler, &TNetworkQualityProtocolMessageHandler::pingMessageReceived,
        [&received](quint32 sequence, EConnectionType type) { received.emplace_back(sequence, type); });
    auto pPing = message(true);
    pPing->mutable_metadata()->set_sequence_number(12);
    pPing->mutable_metadata()->set_connection_type(1);
    // The ping given to onPingMessage is empty, so the reported sequence number 12 and connection
    // type have to come from the metadata passed here.
    m_handler.onAnyMessage(pPing);
    m_handler.onPingMessage(protocol::GameserverMessagePing());
    EXPECT_EQ(pingBacks.count(), 1);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], std::make_pair(12u, EConnectionType::UnprotectedConnection));

    // Type 1 was reported as the unprotected connection; 2 has no counterpart and must throw
    // instead of being passed on as some connection.
    pPing->mutable_metadata()->set_connection_type(2);
    try {
        m_handler.onAnyMessage(pPing);
        FAIL() << "connection type 2 was accepted";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "unhandled enum value");
    }
}

TEST_F(NetworkQualityTest, AConnectionPingAnswerNamesItsConnection)
{
    std::vector<int> types;
    QObject::connect(&m_handler, &TNetworkQualityProtocolMessageHandler::sendConnectionPingBackMessage,
        [&types](const protocol::GameclientMessageConnectionPingBack &answer) {
            types.push_back(answer.connection_type());
        });
    m_handler.onSendConnectionPing(EConnectionType::UnprotectedConnection);
    m_handler.onSendConnectionPing(EConnectionType::ProtectedConnection);
    // The answers carry the number of the connection asked about, 1 for unprotected and 0 for
    // protected, in the order of the calls.
    EXPECT_EQ(types, (std::vector<int> { 1, 0 }));
}

} // namespace
