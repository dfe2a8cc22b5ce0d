/*
 * Runs one game session over a protected and an unprotected endpoint. connectToGameserver makes
 * the first attempt; after that checkForStateChange has to be called repeatedly, because losses
 * are merely queued when a socket signals them and are turned into back-off, a new attempt or the
 * end of the session there. requestConnection brings together the URL table, which knows what is
 * due, and the connection list, which knows what is free. Outgoing packets pass through
 * preparePacket, which settles endpoint and sequence number, and then sendPacket. Once m_closed is
 * set, requestConnection does nothing.
 */
#include "network/dual/TGameserverDualConnection.h"

#include "config/clientoptions/TClientOptions.h"
#include "network/connection/TGameserverNetworkPacketConnection.h"
#include "network/dual/TDualConnectionInfo.h"
#include "network/dual/TDualConnectionUrlInfo.h"
#include "shared/clock/IClockService.h"

#include <QDebug>

#include <algorithm>

namespace dravo::network {

TGameserverDualConnection::TGameserverDualConnection(std::shared_ptr<::shared::IClockService> pClock,
    std::shared_ptr<dravo::config::TClientOptions> pClientOptions,
    std::shared_ptr<TDualConnectionInfo> pConnections)
    : m_pClock(std::move(pClock))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pConnections(std::move(pConnections))
{
    // Registers the enum by name so that a signal carrying it can also be delivered through a
    // queued connection.
    qRegisterMetaType<EConnectionsUsed>("dravo::network::EConnectionsUsed");
    if (m_pClientOptions) {
        // The signal reports later changes only, so the current value is read once here. No URL
        // table is set yet, so this call can't drop a connection.
        onOptimizeConnectionStabilityOptionChanged();
        m_connectionManager.add(connect(m_pClientOptions.get(), &dravo::config::TClientOptions::optionChanged,
            this, [this](dravo::config::EClientOption option) {
                if (option == dravo::config::EClientOption::connectionStabilityOptimizationEnabled)
                    onOptimizeConnectionStabilityOptionChanged();
            }));
    }
    for (const auto &pConnection : m_pConnections->connections()) {
        TGameserverNetworkPacketConnection *connection = pConnection.get();
        // The lambdas hold weak pointers, since a shared one would let a connection keep itself
        // alive through its own signal. The handlers return when the pointer comes back null.
        const std::weak_ptr<TGameserverNetworkPacketConnection> weakConnection = pConnection;
        m_connectionManager.add(connect(connection, &TGameserverNetworkPacketConnection::connected, this,
            [this, weakConnection] { onGameserverNetworkPacketConnectionConnected(weakConnection.lock()); }));
        m_connectionManager.add(connect(
            connection, &TGameserverNetworkPacketConnection::disconnected, this, [this, weakConnection] {
                onGameserverNetworkPacketConnectionDisconnected(weakConnection.lock());
            }));
        m_connectionManager.add(connect(connection, &TGameserverNetworkPacketConnection::error, this,
            [this, weakConnection](const QString &description) {
                onGameserverNetworkPacketConnectionError(weakConnection.lock(), description);
            }));
        m_connectionManager.add(connect(connection, &TGameserverNetworkPacketConnection::packetReceived, this,
            [this, weakConnection](const TGameserverNetworkPacket &packet) {
                onGameserverNetworkPacketReceived(weakConnection.lock(), packet);
            }));
    }
}

TGameserverDualConnection::~TGameserverDualConnection() = default;

void TGameserverDualConnection::connectToGameserver(
    std::shared_ptr<TDualConnectionUrlInfo> pUrlInfo, const QString &worldName)
{
    m_pUrlInfo = std::move(pUrlInfo);
    m_worldName = worldName;
    // Makes both endpoints due again. At time 5000 the protected one is due at 5000 and the other
    // at 5001, so a request made within the same millisecond picks the protected one.
    m_pUrlInfo->resetConnectTimes(m_pClock->getCurrentTimeMilliseconds());
    requestConnection();
}

void TGameserverDualConnection::disconnectFromGameserver()
{
    // Closing comes before the sockets are shut, so that the losses that follow don't lead to a
    // new connection.
    m_closed = true;
    for (const auto &pConnection : m_pConnections->connections())
        pConnection->disconnectFromHost();
}

void TGameserverDualConnection::abortWithError(const QString &errorDescription)
{
    // A second error after the session has closed is ignored, so the first one is the one
    // reported.
    if (m_closed)
        return;
    m_closed = true;
    // The losses are reported with the next update, like every other loss,
    // so that no receiver tears the stack down inside a socket's signal.
    for (const auto &pConnection : m_pConnections->connections()) {
        if (!pConnection->isUnconnected())
            pConnection->abortWithError(errorDescription);
    }
    // Each aborted connection has queued its loss by now, through the error and disconnected
    // signals it emits. An empty queue means that there was nothing to abort and no loss will
    // follow, so the end is announced directly.
    if (m_pendingDisconnectEvents.empty()) {
        emit error(errorDescription);
        emit disconnected();
    }
}

void TGameserverDualConnection::processPendingData()
{
    for (const auto &pConnection : m_pConnections->connections())
        pConnection->processPendingData();
}

void TGameserverDualConnection::preparePacket(TGameserverNetworkPacket &packet)
{
    // Unenciphered packets belong to the login of a single connection. The first one that is up
    // but has not sent its login gets the packet: the endpoint choice is narrowed to its kind, and
    // the number is 0, so the session's counter is not touched.
    if (packet.kind == TGameserverNetworkPacket::Plain || packet.kind == TGameserverNetworkPacket::Login) {
        for (const auto &pConnection : m_pConnections->connections()) {
            if (pConnection->isConnected() &&
                pConnection->phase() == TGameserverNetworkPacketConnection::Connecting) {
                packet.connectionsUsed = isProtected(*pConnection) ? EConnectionsUsed::ProtectedOnly
                                                                   : EConnectionsUsed::UnprotectedOnly;
                packet.sequence = 0;
                return;
            }
        }
    }
    // A number is spent only on a packet that goes out: the server counts
    // the packets it receives, and a gap would stall it.
    const auto &connections = m_pConnections->connections();
    // Uses the same test as sendPacket, so the two agree as long as no connection changes state
    // between the calls. sendPacket should therefore follow directly.
    const bool sent = std::any_of(connections.begin(), connections.end(),
        [&](const auto &pConnection) { return carries(*pConnection, packet); });
    // Copies sent over both connections share one number, and the counter moves on by one and not
    // by two. Packets meant for one endpoint carry 0.
    if (packet.connectionsUsed == EConnectionsUsed::BothConnections && sent)
        packet.sequence = m_sequenceCounter++;
    else
        packet.sequence = 0;
}

void TGameserverDualConnection::sendPacket(TGameserverNetworkPacket &packet)
{
    // The packet goes out over each connection that may carry it, which can be both or none. With
    // none it is dropped without a report.
    for (const auto &pConnection : m_pConnections->connections()) {
        if (carries(*pConnection, packet))
            pConnection->sendPacket(packet);
    }
}

bool TGameserverDualConnection::carries(
    const TGameserverNetworkPacketConnection &connection, const TGameserverNetworkPacket &packet) const
{
    if (!connection.isConnected())
        return false;
    // Unenciphered packets need just a live socket, enciphered ones also a finished login. While
    // the second connection is still logging in, an enciphered packet for both goes over the first
    // alone.
    const bool unenciphered =
        packet.kind == TGameserverNetworkPacket::Plain || packet.kind == TGameserverNetworkPacket::Login;
    const bool enciphered = packet.kind == TGameserverNetworkPacket::Enciphered &&
        connection.phase() == TGameserverNetworkPacketConnection::Enciphered;
    if (!unenciphered && !enciphered)
        return false;
    const bool protectedUrl = isProtected(connection);
    // The endpoint choice is compared with the kind of URL the connection was given, not with its
    // place in the list.
    return packet.connectionsUsed == EConnectionsUsed::BothConnections ||
        (packet.connectionsUsed == EConnectionsUsed::ProtectedOnly && protectedUrl) ||
        (packet.connectionsUsed == EConnectionsUsed::UnprotectedOnly && !protectedUrl);
}

void TGameserverDualConnection::enableSecondaryConnection()
{
    // Allows a second connection but doesn't force one: the request still depends on the stability
    // option, a due endpoint and a free connection.
    m_secondaryEnabled = true;
    requestConnection();
}

EConnectionsUsed TGameserverDualConnection::connectionsUsed() const
{
    if (!m_pUrlInfo)
        return EConnectionsUsed::NoConnection;
    const EConnectionsUsed used = m_pUrlInfo->connectionsUsed();
    const auto value = static_cast<int>(used);
    // The value is put together from bits in the URL table, so anything outside 0 to 3 is treated
    // as no connection.
    return value >= 0 && value <= 3 ? used : EConnectionsUsed::NoConnection;
}

void TGameserverDualConnection::requestConnection()
{
    if (m_closed || !m_pUrlInfo)
        return;
    // A second connection needs both the option and the permission. If either is missing, one
    // endpoint in use is enough and the request ends here. With none in use the request goes on in
    // any case.
    if ((!m_stabilityOptimization || !m_secondaryEnabled) &&
        connectionsUsed() != EConnectionsUsed::NoConnection)
        return;
    // This check counts live sockets, whereas the one above goes by the in-use flags, which are
    // cleared when a loss is processed and not when it happens.
    if (!m_stabilityOptimization && m_pConnections->connectedCount() == 1)
        return;
    const QUrl url = m_pUrlInfo->nextUrlToConnect(m_pClock->getCurrentTimeMilliseconds());
    // Nothing is due yet, for instance during back-off. The next checkForStateChange asks again.
    if (url.isEmpty())
        return;
    // Null when no connection is free, or when one earlier in the list is still connecting or
    // waiting for its login.
    const std::shared_ptr<TGameserverNetworkPacketConnection> pConnection =
        m_pConnections->connectionToRequest();
    if (!pConnection)
        return;
    qInfo() << "Request connection to gameserver" << url.toString() << m_worldName;
    // The world name is the greeting line that the TCP connection writes once it is up.
    pConnection->connectToHost(url, m_worldName);
}

bool TGameserverDualConnection::isClosed() const
{
    return m_closed;
}

std::shared_ptr<TDualConnectionUrlInfo> TGameserverDualConnection::urlInfo() const
{
    return m_pUrlInfo;
}

std::shared_ptr<TDualConnectionInfo> TGameserverDualConnection::connectionInfo() const
{
    return m_pConnections;
}

void TGameserverDualConnection::checkForStateChange()
{
    // Losses come first, as they clear in-use flags, set the back-off times and may close the
    // session. A request made before that would choose by outdated state.
    processDisconnectEvents();
    if (!m_closed)
        requestConnection();
}

void TGameserverDualConnection::onGameserverNetworkPacketConnectionConnected(
    std::shared_ptr<TGameserverNetworkPacketConnection> pGameserverNetworkPacketConnection)
{
    if (!pGameserverNetworkPacketConnection || !m_pUrlInfo)
        return;
    // From now on, losing the last connection ends the session instead of leading to another
    // attempt.
    m_everConnected = true;
    const QUrl url = pGameserverNetworkPacketConnection->url();
    // The endpoint is marked before the signals go out, so that receivers asking for the
    // connections used already find it counted.
    m_pUrlInfo->markInUse(url);
    const qint64 connectedCount = m_pConnections->connectedCount();
    // The count of live sockets decides which signal is sent, not the place in the list. If the
    // first connection is lost and comes back while the second is up, it is announced as the
    // secondary one.
    if (connectedCount == 1)
        emit connected(url);
    else if (connectedCount == static_cast<qint64>(m_pConnections->connections().size()))
        emit secondaryConnected(url);
    emit connectionsUsedChanged(connectionsUsed());
}

void TGameserverDualConnection::onGameserverNetworkPacketConnectionDisconnected(
    std::shared_ptr<TGameserverNetworkPacketConnection> pGameserverNetworkPacketConnection)
{
    if (pGameserverNetworkPacketConnection)
        m_pendingDisconnectEvents.emplace(pGameserverNetworkPacketConnection, QString());
}

void TGameserverDualConnection::onGameserverNetworkPacketConnectionError(
    std::shared_ptr<TGameserverNetworkPacketConnection> pGameserverNetworkPacketConnection,
    QString ErrorDescription)
{
    // Assignment replaces an empty text left by an earlier disconnect. Whichever signal comes
    // first, a connection has one entry, and it carries the error text.
    if (pGameserverNetworkPacketConnection)
        m_pendingDisconnectEvents[pGameserverNetworkPacketConnection] = ErrorDescription;
}

void TGameserverDualConnection::onGameserverNetworkPacketReceived(
    std::shared_ptr<TGameserverNetworkPacketConnection> pGameserverNetworkPacketConnection,
    TGameserverNetworkPacket NetworkPacket)
{
    if (!pGameserverNetworkPacketConnection)
        return;
    const QUrl url = pGameserverNetworkPacketConnection->url();
    // An enciphered packet shows that the login went through, so it clears the endpoint's
    // failures. Packets before that don't, and an endpoint that accepts the socket but fails the
    // login keeps its growing back-off.
    if (NetworkPacket.kind == TGameserverNetworkPacket::Enciphered && m_pUrlInfo)
        m_pUrlInfo->markAlive(url, m_pClock->getCurrentTimeMilliseconds());
    // Tells receivers which kind of endpoint the packet came through, as packetReceived doesn't
    // carry the connection itself.
    NetworkPacket.connectionType = isProtected(*pGameserverNetworkPacketConnection)
        ? EConnectionType::ProtectedConnection
        : EConnectionType::UnprotectedConnection;
    emit packetReceived(NetworkPacket);
}

void TGameserverDualConnection::processDisconnectEvents()
{
    // Without a URL table the losses stay queued, since there is no entry to update.
    if (m_pendingDisconnectEvents.empty() || !m_pUrlInfo)
        return;
    const ::shared::TMilliseconds now = m_pClock->getCurrentTimeMilliseconds();
    QString errorText;
    for (const auto &[pConnection, description] : m_pendingDisconnectEvents) {
        const QUrl url = pConnection->url();
        // When two losses are handled together, the last one that has a text supplies the error
        // that is reported.
        if (!description.isEmpty())
            errorText = description;
        qInfo().nospace() << "Connection to gameserver " << url.toString() << " " << m_worldName
                          << " was disconnected (" << errorText << ")";
        m_pUrlInfo->markDisconnected(url, now, true);
    }
    // Before the first successful connect a single failure is tolerated, so the other endpoint
    // gets its turn; a total of 2 ends the session. After a successful connect, having no live
    // socket left ends it at once, even with a total of 1. While one socket is still up, the
    // session goes on.
    if (m_pConnections->connectedCount() == 0 && (m_pUrlInfo->totalFailureCount() > 1 || m_everConnected)) {
        // Set before the signals, so that isClosed() is already true for their receivers.
        m_closed = true;
        if (!errorText.isEmpty())
            emit error(errorText);
        emit disconnected();
    }
    m_pendingDisconnectEvents.clear();
    // Sent after each handled batch of losses, also when the session has just ended.
    emit connectionsUsedChanged(connectionsUsed());
}

void TGameserverDualConnection::onOptimizeConnectionStabilityOptionChanged()
{
    m_stabilityOptimization =
        m_pClientOptions->getBoolOption(dravo::config::EClientOption::connectionStabilityOptimizationEnabled);
    // Turning the option on drops nothing; the next checkForStateChange may then open a second
    // connection. Turning it off matters here only while both endpoints are in use.
    if (m_stabilityOptimization || connectionsUsed() != EConnectionsUsed::BothConnections)
        return;
    const auto &connections = m_pConnections->connections();
    if (connections.empty())
        return;
    // The first unprotected connection is dropped, so that the protected one remains. The front of
    // the list is merely the fallback if none is unprotected.
    std::shared_ptr<TGameserverNetworkPacketConnection> pToDrop = connections.front();
    for (const auto &pConnection : connections) {
        if (!isProtected(*pConnection)) {
            pToDrop = pConnection;
            break;
        }
    }
    // This is a normal close, and its loss is queued and handled like any other. The remaining
    // endpoint is still in use, so requestConnection doesn't open the dropped one again.
    if (pToDrop->isConnected())
        pToDrop->disconnectFromHost();
}

bool TGameserverDualConnection::isProtected(const TGameserverNetworkPacketConnection &connection) const
{
    // Before connectToGameserver has supplied a URL table, and for a URL that is not in it, a
    // connection counts as unprotected.
    return m_pUrlInfo && m_pUrlInfo->isProtected(connection.url());
}

} // namespace dravo::network
