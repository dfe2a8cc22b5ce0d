#pragma once

#include <QtGlobal>

#include <memory>
#include <vector>

namespace dravo::network {

class TGameserverNetworkPacketConnection;

// The session's two packet connections, in the order they were built.
class TDualConnectionInfo {
public:
    using TConnections = std::vector<std::shared_ptr<TGameserverNetworkPacketConnection>>;

    explicit TDualConnectionInfo(TConnections connections);
    virtual ~TDualConnectionInfo();

    // The first unconnected connection that comes before any connection still
    // connecting or waiting for its login.
    virtual std::shared_ptr<TGameserverNetworkPacketConnection> connectionToRequest() const;
    virtual qint64 connectedCount() const;
    virtual const TConnections &connections() const;

private:
    TConnections m_connections;
};

} // namespace dravo::network
