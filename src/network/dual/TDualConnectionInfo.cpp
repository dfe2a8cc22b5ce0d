/*
 * Answers questions about a fixed list of connections by asking each for its current state, so
 * nothing here has to be updated.
 */
#include "network/dual/TDualConnectionInfo.h"

#include "network/connection/TGameserverNetworkPacketConnection.h"

namespace dravo::network {

TDualConnectionInfo::TDualConnectionInfo(TConnections connections)
    : m_connections(std::move(connections))
{
}

TDualConnectionInfo::~TDualConnectionInfo() = default;

std::shared_ptr<TGameserverNetworkPacketConnection> TDualConnectionInfo::connectionToRequest() const
{
    std::shared_ptr<TGameserverNetworkPacketConnection> candidate;
    for (const auto &pConnection : m_connections) {
        const int phase = pConnection->phase();
        // A connection that is still logging in ends the search, and what was found before it is
        // returned. If the first is connecting, the result is null even when the second is free;
        // if the first is free and the second connecting, it is the first.
        if (phase == TGameserverNetworkPacketConnection::Connecting ||
            phase == TGameserverNetworkPacketConnection::LoginSent)
            return candidate;
        if (!candidate && pConnection->isUnconnected())
            candidate = pConnection;
    }
    return candidate;
}

qint64 TDualConnectionInfo::connectedCount() const
{
    qint64 count = 0;
    for (const auto &pConnection : m_connections)
        count += pConnection->isConnected() ? 1 : 0;
    return count;
}

const TDualConnectionInfo::TConnections &TDualConnectionInfo::connections() const
{
    return m_connections;
}

} // namespace dravo::network
