#pragma once

#include "network/packet/TGameserverNetworkPacket.h"
#include "proto/GameclientMessageExtensions.pb.h"
#include "proto/GameserverMessageExtensions.pb.h"
#include "shared/valuetypes/TimeTypes.h"

#include <QObject>

#include <deque>
#include <limits>
#include <memory>

namespace shared {
class IClockService;
}

namespace dravo::network {

// The game-level heartbeat of a live session: answers the server's pings,
// sends its own on a schedule that other traffic shortens, measures the round
// trip, and reports when the server has been silent too long and when it
// speaks again.
class TNetworkQualityProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    explicit TNetworkQualityProtocolMessageHandler(std::shared_ptr<::shared::IClockService> pClock);
    ~TNetworkQualityProtocolMessageHandler() override;

    // Run with every periodic network step while the game login holds.
    void checkPing();
    ::shared::TMilliseconds latency() const;
    bool isLatencyMeasured() const;

signals:
    void sendPingBackMessage(dravo::protobuf::protocol::GameclientMessagePingBack message);
    void sendPingMessage(dravo::protobuf::protocol::GameclientMessagePing message);
    void sendConnectionPingBackMessage(
        dravo::protobuf::protocol::GameclientMessageConnectionPingBack message);
    void pingTimeoutOccurred();
    void pingTimeoutRecovered();
    void pingMessageReceived(
        dravo::network::TPacketSequenceNumber SequenceNumber, dravo::network::EConnectionType ConnectionType);

public slots:
    virtual void onAnyMessage(std::shared_ptr<dravo::protobuf::protocol::GameserverMessage> message);
    virtual void onLoginSuccess(const dravo::protobuf::protocol::GameserverMessageLoginSuccess &message);
    virtual void onPingMessage(const dravo::protobuf::protocol::GameserverMessagePing &message);
    virtual void onPingBackMessage(const dravo::protobuf::protocol::GameserverMessagePingBack &message);
    virtual void sendPing();
    virtual void sendPingBack();
    virtual void onSendConnectionPing(dravo::network::EConnectionType connectionType);

private:
    static constexpr ::shared::TMilliseconds Never = std::numeric_limits<::shared::TMilliseconds>::max();

    ::shared::TMilliseconds now() const;

    std::shared_ptr<::shared::IClockService> m_pClock;
    ::shared::TMilliseconds m_latency = 0;
    bool m_latencyMeasured = false;
    quint32 m_pingCounter = 0;
    ::shared::TMilliseconds m_nextPingTime = Never;
    ::shared::TMilliseconds m_timeoutTime = Never;
    bool m_timeoutReported = false;
    std::deque<::shared::TMilliseconds> m_sendTimes;
};

} // namespace dravo::network
