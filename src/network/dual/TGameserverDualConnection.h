#pragma once

#include "network/packet/TGameserverNetworkPacket.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <map>
#include <memory>

namespace shared {
class IClockService;
}

namespace dravo::config {
class TClientOptions;
}

namespace dravo::network {

class TDualConnectionInfo;
class TDualConnectionUrlInfo;
class TGameserverNetworkPacketConnection;

// Keeps up to two connections to a game world's protected and unprotected
// endpoints: chooses which endpoint to connect and when, numbers and routes
// the packets to send, funnels the packets of both connections into one
// signal, and turns losses into back-off delays and, when nothing is left,
// one final disconnected.
class TGameserverDualConnection : public QObject {
    Q_OBJECT

public:
    // Without client options the second connection is never opened.
    TGameserverDualConnection(std::shared_ptr<::shared::IClockService> pClock,
        std::shared_ptr<dravo::config::TClientOptions> pClientOptions,
        std::shared_ptr<TDualConnectionInfo> pConnections);
    ~TGameserverDualConnection() override;

    virtual void connectToGameserver(
        std::shared_ptr<TDualConnectionUrlInfo> pUrlInfo, const QString &worldName);
    virtual void disconnectFromGameserver();
    // Gives up on every connection at once, for a stream whose packets can no
    // longer be trusted; the next update reports the error and disconnected.
    virtual void abortWithError(const QString &errorDescription);
    virtual void processPendingData();
    virtual void sendPacket(TGameserverNetworkPacket &packet);
    virtual void preparePacket(TGameserverNetworkPacket &packet);
    virtual void enableSecondaryConnection();
    virtual EConnectionsUsed connectionsUsed() const;
    void requestConnection();
    bool isClosed() const;
    std::shared_ptr<TDualConnectionUrlInfo> urlInfo() const;
    std::shared_ptr<TDualConnectionInfo> connectionInfo() const;

signals:
    void connected(QUrl Url);
    void secondaryConnected(QUrl Url);
    void disconnected();
    void connectionsUsedChanged(dravo::network::EConnectionsUsed ConnectionsUsed);
    void error(QString ErrorDescription);
    void packetReceived(dravo::network::TGameserverNetworkPacket NetworkPacket);

public slots:
    void checkForStateChange();
    void processDisconnectEvents();
    void onOptimizeConnectionStabilityOptionChanged();

private slots:
    void onGameserverNetworkPacketConnectionConnected(
        std::shared_ptr<dravo::network::TGameserverNetworkPacketConnection>
            pGameserverNetworkPacketConnection);
    void onGameserverNetworkPacketConnectionDisconnected(
        std::shared_ptr<dravo::network::TGameserverNetworkPacketConnection>
            pGameserverNetworkPacketConnection);
    void onGameserverNetworkPacketConnectionError(
        std::shared_ptr<dravo::network::TGameserverNetworkPacketConnection>
            pGameserverNetworkPacketConnection,
        QString ErrorDescription);
    void onGameserverNetworkPacketReceived(std::shared_ptr<dravo::network::TGameserverNetworkPacketConnection>
                                               pGameserverNetworkPacketConnection,
        dravo::network::TGameserverNetworkPacket NetworkPacket);

private:
    bool isProtected(const TGameserverNetworkPacketConnection &connection) const;
    // Whether the connection takes the packet: connected, in the phase for
    // its kind, and among the connections the packet names.
    bool carries(
        const TGameserverNetworkPacketConnection &connection, const TGameserverNetworkPacket &packet) const;

    std::shared_ptr<::shared::IClockService> m_pClock;
    std::shared_ptr<dravo::config::TClientOptions> m_pClientOptions;
    QString m_worldName;
    bool m_stabilityOptimization = false;
    ::shared::TQtConnectionManager m_connectionManager;
    bool m_closed = false;
    std::shared_ptr<TDualConnectionUrlInfo> m_pUrlInfo;
    std::shared_ptr<TDualConnectionInfo> m_pConnections;
    bool m_secondaryEnabled = false;
    quint32 m_sequenceCounter = 1;
    bool m_everConnected = false;
    std::map<std::shared_ptr<TGameserverNetworkPacketConnection>, QString> m_pendingDisconnectEvents;
};

} // namespace dravo::network
