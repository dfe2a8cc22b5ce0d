#pragma once

#include <cstdint>
#include <optional>

namespace dravo::client {

// Keeps frames on a grid of equal slots for a frames-per-second limit. The grid
// starts when a limit takes effect; late frames are not made up for, the next
// slot is simply the last grid point not after now.
class TFrameRateLimiter {
public:
    static constexpr int MinimumLimit = 10;
    static constexpr int MaximumLimit = 200;

    // How long a frame arriving now has to wait, in microseconds; none when
    // its slot has passed. The first limit starts a grid at now and lets that
    // frame pass; a changed limit starts a new grid and waits one full
    // interval. Limits outside the range offered to the player are clamped.
    std::optional<std::int64_t> remainingWait(std::int64_t nowMicroseconds, int limit);
    // Moves the current slot to the last grid point not after now.
    void moveToSlot(std::int64_t nowMicroseconds);

    std::int64_t getInterval() const { return m_interval; }

private:
    int m_limit = 0;
    std::int64_t m_interval = 0;
    std::int64_t m_base = 0;
    std::int64_t m_nextSlot = 0;
};

} // namespace dravo::client
