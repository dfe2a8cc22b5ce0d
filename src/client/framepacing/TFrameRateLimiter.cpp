#include "client/framepacing/TFrameRateLimiter.h"

#include <algorithm>

namespace dravo::client {

std::optional<std::int64_t> TFrameRateLimiter::remainingWait(std::int64_t nowMicroseconds, int limit)
{
    limit = std::clamp(limit, MinimumLimit, MaximumLimit);
    if (limit != m_limit) {
        // The first frame ever paced has no earlier frame to keep its distance
        // from: holding it would only delay the window's first picture.
        const bool firstLimit = m_limit == 0;
        m_limit = limit;
        m_base = nowMicroseconds;
        m_nextSlot = nowMicroseconds;
        m_interval = 1000000 / limit;
        if (firstLimit)
            return std::nullopt;
        return m_interval;
    }
    const std::int64_t elapsed = nowMicroseconds - m_nextSlot;
    if (elapsed >= m_interval)
        return std::nullopt;
    return m_interval - elapsed;
}

void TFrameRateLimiter::moveToSlot(std::int64_t nowMicroseconds)
{
    if (m_interval > 0)
        m_nextSlot = m_base + m_interval * ((nowMicroseconds - m_base) / m_interval);
}

} // namespace dravo::client
