#pragma once

#include "network/packet/TGameserverNetworkPacket.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

namespace shared {
class IClockService;
}

namespace dravo::config {
class TClientOptions;
}

namespace dravo::shared {
class TCompressionHelper;
class TXteaHelper;
} // namespace dravo::shared

namespace dravo::network {

class TGameserverDualConnection;
class TGameserverNetworkPacketRawDataProcessor;
class TGameserverNetworkPacketSequenceFlowProcessor;

// The network part of one live session: the two connections, the ordering of
// their packets and the raw-data processing in both directions. Ends the
// connection with a connection error whenever the received stream can no
// longer be trusted; nothing it catches reaches the event loop.
class TGameserverNetworkStack : public QObject {
    Q_OBJECT

public:
    TGameserverNetworkStack(std::shared_ptr<::shared::IClockService> pClock,
        std::shared_ptr<dravo::shared::TXteaHelper> pXteaHelper,
        std::shared_ptr<dravo::config::TClientOptions> pClientOptions);
    ~TGameserverNetworkStack() override;

    void connectToGameserver(const QUrl &protectedUrl, const QUrl &unprotectedUrl, const QString &worldName);
    void disconnectFromGameserver();
    // The periodic network step.
    void processNetworkTick();
    // Sends one client message built by the client-message processor. A
    // message that cannot be framed is refused whole. Returns false when it
    // was refused or no connection is in use.
    bool sendPacket(TGameserverNetworkPacket packet);

    std::shared_ptr<TGameserverDualConnection> dualConnection() const;
    std::shared_ptr<TGameserverNetworkPacketSequenceFlowProcessor> sequenceFlowProcessor() const;

signals:
    // A received packet, in order, with its plain message bytes. A receiver
    // that throws ends the connection with a connection error.
    void packetDecoded(dravo::network::TGameserverNetworkPacket NetworkPacket);
    void sendRefused(QString ErrorDescription);

private:
    void onPacketForwarded(TGameserverNetworkPacket packet);

    std::shared_ptr<::shared::IClockService> m_pClock;
    std::shared_ptr<TGameserverNetworkPacketRawDataProcessor> m_pRawDataProcessor;
    std::shared_ptr<TGameserverDualConnection> m_pDualConnection;
    std::shared_ptr<TGameserverNetworkPacketSequenceFlowProcessor> m_pSequenceFlowProcessor;
};

} // namespace dravo::network
