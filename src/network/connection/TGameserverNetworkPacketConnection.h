#pragma once

#include "network/packet/TGameserverNetworkPacket.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

namespace dravo::network {

class TGameserverNetworkPacketProcessor;
class TGameserverTCPConnection;

// A TCP connection that carries packets. Keeps the connection's protocol
// phase: packets received after the client's login packet are enciphered.
class TGameserverNetworkPacketConnection : public QObject {
    Q_OBJECT

public:
    enum EPhase : int {
        Idle = 0,
        Connecting = 1,
        LoginSent = 2,
        Enciphered = 3,
    };

    explicit TGameserverNetworkPacketConnection(std::shared_ptr<TGameserverTCPConnection> pTcpConnection);
    ~TGameserverNetworkPacketConnection() override;

    virtual void connectToHost(const QUrl &url, const QString &greeting);
    virtual void disconnectFromHost();
    // Ends the connection at once, without a graceful close, and reports the
    // reason as a connection error: for a byte stream that can no longer be
    // trusted.
    virtual void abortWithError(const QString &errorDescription);
    virtual void processPendingData();
    virtual int phase() const;
    virtual bool isConnected() const;
    virtual bool isUnconnected() const;
    virtual QUrl url() const;
    virtual void sendPacket(const TGameserverNetworkPacket &packet);

signals:
    void connected();
    void disconnected();
    void error(QString ErrorDescription);
    void packetReceived(dravo::network::TGameserverNetworkPacket NetworkPacket);

private slots:
    void onConnected();
    void onDisconnected();
    void onError(QString ErrorDescription);
    void onPacketReceived(dravo::network::TGameserverNetworkPacket NetworkPacket);

private:
    std::shared_ptr<TGameserverTCPConnection> m_pTcpConnection;
    std::shared_ptr<TGameserverNetworkPacketProcessor> m_pProcessor;
    int m_phase = Idle;
};

} // namespace dravo::network
