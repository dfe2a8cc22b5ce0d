#pragma once

#include "network/packet/TGameserverNetworkPacket.h"
#include "shared/valuetypes/TimeTypes.h"

#include <QObject>
#include <QString>

#include <list>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace shared {
class IClockService;
}

namespace dravo::protobuf::protocol {
class GameserverMessage;
}

namespace dravo::network {

// Lets each enciphered packet of the two connections through exactly once and
// in sequence order, drops the copies, and asks for a connection ping answer
// on every connection that delivered a packet carrying server pings.
class TGameserverNetworkPacketSequenceFlowProcessor : public QObject {
    Q_OBJECT

public:
    // A gap in the numbers is waited for at most this long, and while at most
    // this many packets wait behind it; then the stream is given up.
    static constexpr ::shared::TMilliseconds MaxGapWait = 10000;
    static constexpr std::size_t MaxWaitingPackets = 1024;

    explicit TGameserverNetworkPacketSequenceFlowProcessor(std::shared_ptr<::shared::IClockService> pClock);
    ~TGameserverNetworkPacketSequenceFlowProcessor() override;

    virtual void onPacketReceived(const TGameserverNetworkPacket &packet);
    // Reports a gap that has been open too long; run with the periodic
    // network step.
    virtual void checkForStalledSequence();

signals:
    void packetForwarded(dravo::network::TGameserverNetworkPacket NetworkPacket);
    void sendConnectionPing(dravo::network::EConnectionType ConnectionType);
    void sequenceStalled(QString ErrorDescription);

public slots:
    virtual void handleAnyMessage(
        std::shared_ptr<dravo::protobuf::protocol::GameserverMessage> pGameserverMessage);
    virtual void onConnectionsUsedChanged(dravo::network::EConnectionsUsed ConnectionsUsed);

private:
    struct TDeliveredCopy {
        EConnectionType connectionType;
        TPacketSequenceNumber sequenceNumber;
        quint64 pingsAnswered;
    };
    struct TProcessedPacket {
        TPacketSequenceNumber sequenceNumber;
        quint64 pings;
        bool superseded;
    };
    struct TLaterSequence {
        bool operator()(const TGameserverNetworkPacket &a, const TGameserverNetworkPacket &b) const
        {
            return a.sequence > b.sequence;
        }
    };

    void flushConnectionPings();
    void reportStall(const QString &errorDescription);

    std::shared_ptr<::shared::IClockService> m_pClock;
    TPacketSequenceNumber m_nextSequenceNumber = 0;
    std::vector<TGameserverNetworkPacket> m_waitingPackets;
    bool m_started = false;
    std::list<TDeliveredCopy> m_deliveredCopies;
    std::map<TPacketSequenceNumber, TProcessedPacket> m_processedPackets;
    std::map<EConnectionType, TPacketSequenceNumber> m_highestSequenceNumbers;
    std::optional<::shared::TMilliseconds> m_gapOpenedAt;
    bool m_stalled = false;
};

} // namespace dravo::network
