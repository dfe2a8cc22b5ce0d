/*
 * Joins a TCP connection to a packet processor and tracks how far the login has come. Incoming
 * bytes go from the TCP connection's readyRead to the processor, whose packets come back through
 * onPacketReceived and leave as packetReceived. Outgoing packets are written by the processor to
 * the same socket. The phase goes from Connecting to LoginSent when a login packet is sent and to
 * Enciphered with the next packet received; an error or a loss sets it back to Idle.
 */
#include "network/connection/TGameserverNetworkPacketConnection.h"

#include "network/connection/TGameserverTCPConnection.h"
#include "network/packet/TGameserverNetworkPacketProcessor.h"
#include "network/packet/TGameserverNetworkPacketReader.h"
#include "network/packet/TGameserverNetworkPacketWriter.h"
#include "shared/iodevice/TIODeviceReader.h"
#include "shared/iodevice/TIODeviceWriter.h"

#include <QTcpSocket>

namespace dravo::network {

TGameserverNetworkPacketConnection::TGameserverNetworkPacketConnection(
    std::shared_ptr<TGameserverTCPConnection> pTcpConnection)
    : m_pTcpConnection(std::move(pTcpConnection))
{
    // Without a TCP connection there is no processor either. The state queries, url and
    // processPendingData allow for that; connecting, disconnecting, aborting and sending require a
    // TCP connection.
    if (!m_pTcpConnection)
        return;
    TGameserverTCPConnection *tcp = m_pTcpConnection.get();
    connect(
        tcp, &TGameserverTCPConnection::connected, this, &TGameserverNetworkPacketConnection::onConnected);
    connect(tcp, &TGameserverTCPConnection::disconnected, this,
        &TGameserverNetworkPacketConnection::onDisconnected);
    connect(tcp, &TGameserverTCPConnection::error, this, &TGameserverNetworkPacketConnection::onError);

    const std::shared_ptr<QIODevice> socket = m_pTcpConnection->socket();
    auto pReader =
        std::make_shared<TGameserverNetworkPacketReader>(std::make_shared<shared::TIODeviceReader>(socket));
    auto pWriter =
        std::make_shared<TGameserverNetworkPacketWriter>(std::make_shared<shared::TIODeviceWriter>(socket));
    m_pProcessor = std::make_shared<TGameserverNetworkPacketProcessor>(pReader, pWriter);

    TGameserverNetworkPacketProcessor *processor = m_pProcessor.get();
    // With the processor as context object, Qt drops this connection when the processor is
    // destroyed, so the captured raw pointer is not used after that.
    connect(tcp, &TGameserverTCPConnection::readyRead, processor,
        [processor] { processor->onNewPacketDataAvailable(); });
    connect(processor, &TGameserverNetworkPacketProcessor::packetReceived, this,
        &TGameserverNetworkPacketConnection::onPacketReceived);
    connect(processor, &TGameserverNetworkPacketProcessor::framingError, this,
        &TGameserverNetworkPacketConnection::abortWithError);
}

TGameserverNetworkPacketConnection::~TGameserverNetworkPacketConnection() = default;

void TGameserverNetworkPacketConnection::connectToHost(const QUrl &url, const QString &greeting)
{
    // The phase stays Connecting after the socket is up, until a login packet is sent. The dual
    // connection uses this to find the connection that still waits for its login.
    m_phase = Connecting;
    // Resets the reader before a new stream starts, so that the rest of an earlier one is not read
    // as its beginning. The greeting and URL must also be set before connecting, since both are
    // used as soon as the socket reports success.
    m_pProcessor->resetReader();
    m_pTcpConnection->setGreeting(greeting);
    m_pTcpConnection->setUrl(url);
    m_pTcpConnection->socket()->connectToHost(url.host(QUrl::FullyDecoded), static_cast<quint16>(url.port()));
}

void TGameserverNetworkPacketConnection::disconnectFromHost()
{
    m_pTcpConnection->socket()->disconnectFromHost();
}

void TGameserverNetworkPacketConnection::abortWithError(const QString &errorDescription)
{
    const std::shared_ptr<QTcpSocket> socket = m_pTcpConnection->socket();
    // The error comes first so that the loss that follows carries its text.
    onError(errorDescription);
    // Aborting the socket makes it signal the loss itself. With the TCP connection's signals
    // blocked that report stops there, and the direct call of onDisconnected below announces the
    // loss once. This object's own signals are not blocked.
    const QSignalBlocker blocker(m_pTcpConnection.get());
    m_pProcessor->cancelDelivery();
    m_pProcessor->resetReader();
    socket->abort();
    onDisconnected();
}

void TGameserverNetworkPacketConnection::processPendingData()
{
    // Bytes left in a socket that is already gone belong to a stream that
    // ended; they are dropped with it.
    if (m_pProcessor && isConnected())
        m_pProcessor->onNewPacketDataAvailable();
}

int TGameserverNetworkPacketConnection::phase() const
{
    return m_phase;
}

bool TGameserverNetworkPacketConnection::isConnected() const
{
    // Goes by the socket and not by the phase, which says nothing about whether the socket is up:
    // Connecting covers the time before and after.
    return m_pTcpConnection && m_pTcpConnection->socket()->state() == QAbstractSocket::ConnectedState;
}

bool TGameserverNetworkPacketConnection::isUnconnected() const
{
    return m_pTcpConnection && m_pTcpConnection->socket()->state() == QAbstractSocket::UnconnectedState;
}

QUrl TGameserverNetworkPacketConnection::url() const
{
    return m_pTcpConnection ? m_pTcpConnection->url() : QUrl();
}

void TGameserverNetworkPacketConnection::sendPacket(const TGameserverNetworkPacket &packet)
{
    // The phase moves on after the login packet has been handed to the processor, so the login
    // itself is still written in the earlier phase.
    m_pProcessor->writePacket(packet);
    if (packet.kind == TGameserverNetworkPacket::Login)
        m_phase = LoginSent;
}

void TGameserverNetworkPacketConnection::onConnected()
{
    emit connected();
}

void TGameserverNetworkPacketConnection::onDisconnected()
{
    // The phase is reset before the signal, so that a receiver asking for it already sees Idle.
    m_phase = Idle;
    emit disconnected();
}

void TGameserverNetworkPacketConnection::onError(QString ErrorDescription)
{
    m_phase = Idle;
    emit error(ErrorDescription);
}

void TGameserverNetworkPacketConnection::onPacketReceived(TGameserverNetworkPacket NetworkPacket)
{
    // The first packet after the login both switches the phase and is itself marked as enciphered,
    // because the second check sees the new phase. Packets received before the login keep the kind
    // they came with.
    if (m_phase == LoginSent)
        m_phase = Enciphered;
    if (m_phase == Enciphered)
        NetworkPacket.kind = TGameserverNetworkPacket::Enciphered;
    emit packetReceived(NetworkPacket);
}

} // namespace dravo::network
