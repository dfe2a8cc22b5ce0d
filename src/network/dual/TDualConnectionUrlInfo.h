/*
 * Declares the table that tells the dual connection which endpoint to try next and when.
 */
#pragma once

#include "network/packet/TGameserverNetworkPacket.h"
#include "shared/valuetypes/TimeTypes.h"

#include <QUrl>

#include <map>

namespace dravo::network {

// The two endpoints of a game world with their back-off state.
class TDualConnectionUrlInfo {
public:
    struct TEntry {
        bool isProtected = false;
        ::shared::TMilliseconds nextConnectTime = 0;
        // Losses since the entry was added or last marked alive.
        qint64 failureCount = 0;
        // Set once the connection is up, not when the attempt starts, and cleared when the loss is
        // processed.
        bool inUse = false;
    };

    virtual ~TDualConnectionUrlInfo();

    void addUrl(const QUrl &url, bool isProtected);

    // Leaves the failure counts and in-use flags as they are.
    virtual void resetConnectTimes(::shared::TMilliseconds now);
    virtual void markAlive(const QUrl &url, ::shared::TMilliseconds now);
    // Returns an empty URL when no endpoint is both unused and due.
    virtual QUrl nextUrlToConnect(::shared::TMilliseconds now) const;
    virtual EConnectionsUsed connectionsUsed() const;
    virtual qint64 totalFailureCount() const;
    virtual bool isProtected(const QUrl &url) const;
    virtual void markInUse(const QUrl &url);
    virtual void markDisconnected(const QUrl &url, ::shared::TMilliseconds now, bool withBackoff);

    const std::map<QUrl, TEntry> &entries() const;

private:
    // The URL is the key, so two endpoints need different URLs to have separate entries.
    std::map<QUrl, TEntry> m_entries;
};

} // namespace dravo::network
