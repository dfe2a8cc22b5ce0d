/*
 * Keeps a ping schedule in three values: the time of the next ping, a count of pings sent, and the
 * deadline for silence. The periodic checkPing sends the pings and raises the timeout, while
 * received messages move the schedule: other traffic may bring the next ping forward, and an
 * answered ping pushes it back. Send times wait in a queue, oldest first, from which the latency
 * is measured or, while an answer is overdue, estimated.
 */
#include "network/quality/TNetworkQualityProtocolMessageHandler.h"

#include "network/packet/ConnectionTypes.h"
#include "shared/clock/IClockService.h"

#include <stdexcept>

namespace dravo::network {

namespace {
constexpr ::shared::TMilliseconds PingInterval = 15000;
constexpr ::shared::TMilliseconds TrafficPingDelay = 5000;
constexpr ::shared::TMilliseconds RetryStep = 5000;
constexpr ::shared::TMilliseconds SilenceTimeout = 15000;
// Equal to PingInterval plus SilenceTimeout, so the deadline an answer sets is the one the next
// ping would set again.
constexpr ::shared::TMilliseconds AnswerTimeout = 30000;
constexpr ::shared::TMilliseconds EstimateAfter = 1000;
constexpr ::shared::TMilliseconds EstimateStep = 500;
// Counts 0, 1 and 2 still let a ping go, which makes three pings in a row before sending stops.
constexpr quint32 MaxUnansweredRetries = 2;
} // namespace

TNetworkQualityProtocolMessageHandler::TNetworkQualityProtocolMessageHandler(
    std::shared_ptr<::shared::IClockService> pClock)
    : m_pClock(std::move(pClock))
{
}

TNetworkQualityProtocolMessageHandler::~TNetworkQualityProtocolMessageHandler() = default;

::shared::TMilliseconds TNetworkQualityProtocolMessageHandler::latency() const
{
    return m_latency;
}

bool TNetworkQualityProtocolMessageHandler::isLatencyMeasured() const
{
    return m_latencyMeasured;
}

::shared::TMilliseconds TNetworkQualityProtocolMessageHandler::now() const
{
    return m_pClock->getCurrentTimeMilliseconds();
}

void TNetworkQualityProtocolMessageHandler::onAnyMessage(
    std::shared_ptr<protobuf::protocol::GameserverMessage> message)
{
    if (!message)
        return;
    const bool isPing = message->HasExtension(protobuf::protocol::gameserver_ping);
    if (isPing) {
        const auto &metadata = message->metadata();
        emit pingMessageReceived(
            metadata.sequence_number(), connectionTypeFromProtocol(metadata.connection_type()));
    }
    const ::shared::TMilliseconds current = now();
    // Traffic moves a ping that is not yet due to at most 5000 ms ahead. With the ping at 115000,
    // a message at 102000 moves it to 107000 and the deadline to 122000; one at 104000 changes
    // nothing, as the minimum keeps 107000. Once the ping is due, traffic no longer touches the
    // count or the deadline, so an unanswered ping still times out.
    if (!isPing && !message->HasExtension(protobuf::protocol::gameserver_ping_back) &&
        m_nextPingTime > current) {
        m_nextPingTime = std::min(m_nextPingTime, current + TrafficPingDelay);
        m_pingCounter = 0;
        m_timeoutTime = m_nextPingTime + SilenceTimeout;
    }
    if (m_timeoutReported) {
        // The server speaks again: its silence counts from now, and the pings
        // start over, as after the login. Left as they were, the schedule's
        // deadline would stay behind, the timeout come back with the next
        // step, and the pings of the silence, never answered, stand for the
        // latency of the next answer.
        m_timeoutReported = false;
        m_pingCounter = 0;
        m_sendTimes.clear();
        m_nextPingTime = current;
        m_timeoutTime = current + SilenceTimeout;
        emit pingTimeoutRecovered();
    }
}

void TNetworkQualityProtocolMessageHandler::onLoginSuccess(
    const protobuf::protocol::GameserverMessageLoginSuccess &)
{
    m_latency = 0;
    m_latencyMeasured = false;
    m_pingCounter = 0;
    m_timeoutReported = false;
    // Pings of an earlier connection are never answered on this one; their
    // send times would show as latency.
    m_sendTimes.clear();
    const ::shared::TMilliseconds current = now();
    // Due at once: the next checkPing sends the first ping.
    m_nextPingTime = current;
    m_timeoutTime = current + SilenceTimeout;
}

void TNetworkQualityProtocolMessageHandler::onPingMessage(const protobuf::protocol::GameserverMessagePing &)
{
    sendPingBack();
}

void TNetworkQualityProtocolMessageHandler::onPingBackMessage(
    const protobuf::protocol::GameserverMessagePingBack &)
{
    const ::shared::TMilliseconds current = now();
    m_nextPingTime = current + PingInterval;
    m_timeoutTime = current + AnswerTimeout;
    // A count of 3 becomes 2 and 2 becomes 1, but 1 stays. With a count of 1 and no other traffic,
    // the next ping goes 15000 + 5000 = 20000 ms after this answer.
    if (m_pingCounter >= 2)
        --m_pingCounter;
    // Answers are matched to pings in the order sent. The queue can be empty after a login or a
    // recovery cleared it; the latency then stays as it is.
    if (!m_sendTimes.empty()) {
        m_latency = current - m_sendTimes.front();
        m_latencyMeasured = true;
        m_sendTimes.pop_front();
    }
}

void TNetworkQualityProtocolMessageHandler::sendPing()
{
    emit sendPingMessage(protobuf::protocol::GameclientMessagePing());
}

void TNetworkQualityProtocolMessageHandler::sendPingBack()
{
    emit sendPingBackMessage(protobuf::protocol::GameclientMessagePingBack());
}

void TNetworkQualityProtocolMessageHandler::onSendConnectionPing(EConnectionType connectionType)
{
    protobuf::protocol::GameclientMessageConnectionPingBack message;
    message.set_connection_type(protocolConnectionType(connectionType));
    emit sendConnectionPingBackMessage(message);
}

void TNetworkQualityProtocolMessageHandler::checkPing()
{
    const ::shared::TMilliseconds current = now();
    const quint32 counter = m_pingCounter;
    // With the next ping time at 100000, the pings go at 100000, 105000 and 110000 at the
    // earliest. m_nextPingTime stays put through the retries, so the deadline remains 115000 and
    // retrying does not extend it.
    if (m_nextPingTime != Never && counter <= MaxUnansweredRetries &&
        current >= m_nextPingTime + static_cast<::shared::TMilliseconds>(counter) * RetryStep) {
        m_timeoutTime = m_nextPingTime + SilenceTimeout;
        m_sendTimes.push_back(current);
        m_pingCounter = counter + 1;
        sendPing();
    }
    // While the oldest ping is overdue, the wait so far stands in for the latency, rounded down to
    // a step of 500 ms: 1700 gives 1500. It counts as not measured until an answer comes.
    if (!m_sendTimes.empty() && current - m_sendTimes.front() > EstimateAfter) {
        const ::shared::TMilliseconds waited = current - m_sendTimes.front();
        m_latency = waited - waited % EstimateStep;
        m_latencyMeasured = false;
    }
    // The flag is set before the signal and cleared by recovery or login, so one silence raises
    // one timeout.
    if (current >= m_timeoutTime && !m_timeoutReported) {
        m_timeoutReported = true;
        emit pingTimeoutOccurred();
    }
}

} // namespace dravo::network
