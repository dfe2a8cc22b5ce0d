/*
 * Decides when an endpoint may be tried again. The session reports connects, losses and enciphered
 * packets here, and nextUrlToConnect picks from the resulting times and in-use flags. The clock is
 * never read here; callers pass the current time in.
 */
#include "network/dual/TDualConnectionUrlInfo.h"

#include <algorithm>

namespace dravo::network {

namespace {
constexpr ::shared::TMilliseconds BaseBackoff = 1000;
constexpr qint64 MaxBackoffDoublings = 4;
} // namespace

TDualConnectionUrlInfo::~TDualConnectionUrlInfo() = default;

void TDualConnectionUrlInfo::addUrl(const QUrl &url, bool isProtected)
{
    // Adding a URL again replaces its entry, which clears its failures, its connect time and its
    // in-use flag.
    m_entries[url] = TEntry { isProtected, 0, 0, false };
}

void TDualConnectionUrlInfo::resetConnectTimes(::shared::TMilliseconds now)
{
    // The unprotected endpoint becomes due a millisecond later, so that a
    // fresh start tries the protected one first.
    for (auto &[url, entry] : m_entries)
        entry.nextConnectTime = entry.isProtected ? now : now + 1;
}

void TDualConnectionUrlInfo::markAlive(const QUrl &url, ::shared::TMilliseconds now)
{
    const auto it = m_entries.find(url);
    if (it == m_entries.end())
        return;
    // The next loss starts again at the shortest delay. An unknown URL is ignored, here as in the
    // other mark methods.
    it->second.failureCount = 0;
    it->second.nextConnectTime = now;
}

QUrl TDualConnectionUrlInfo::nextUrlToConnect(::shared::TMilliseconds now) const
{
    // The first due entry in the map's URL order wins, not the one that has been due longest. An
    // empty URL means that none is due.
    for (const auto &[url, entry] : m_entries) {
        if (!entry.inUse && entry.nextConnectTime <= now)
            return url;
    }
    return {};
}

EConnectionsUsed TDualConnectionUrlInfo::connectionsUsed() const
{
    int flags = 0;
    for (const auto &[url, entry] : m_entries) {
        // The enum's values serve as bits: 1 for an unprotected endpoint, 2 for a protected one,
        // so both in use give 3.
        if (entry.inUse)
            flags |= entry.isProtected ? 2 : 1;
    }
    return static_cast<EConnectionsUsed>(flags);
}

qint64 TDualConnectionUrlInfo::totalFailureCount() const
{
    qint64 total = 0;
    for (const auto &[url, entry] : m_entries)
        total += entry.failureCount;
    return total;
}

bool TDualConnectionUrlInfo::isProtected(const QUrl &url) const
{
    const auto it = m_entries.find(url);
    return it != m_entries.end() && it->second.isProtected;
}

void TDualConnectionUrlInfo::markInUse(const QUrl &url)
{
    const auto it = m_entries.find(url);
    if (it != m_entries.end())
        it->second.inUse = true;
}

void TDualConnectionUrlInfo::markDisconnected(const QUrl &url, ::shared::TMilliseconds now, bool withBackoff)
{
    const auto it = m_entries.find(url);
    if (it == m_entries.end())
        return;
    TEntry &entry = it->second;
    // The count before this loss sets the delay: 1000 ms for the first failure, then 2000, 4000,
    // 8000, and 16000 from the fifth on. The limit on the shift keeps it from growing further. A
    // loss without back-off still counts as a failure.
    const qint64 failures = entry.failureCount++;
    const ::shared::TMilliseconds delay =
        withBackoff ? BaseBackoff << std::min(failures, MaxBackoffDoublings) : 0;
    entry.inUse = false;
    entry.nextConnectTime = now + delay;
}

const std::map<QUrl, TDualConnectionUrlInfo::TEntry> &TDualConnectionUrlInfo::entries() const
{
    return m_entries;
}

} // namespace dravo::network
