#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace shared {

class IClockService;

// Measures durations on a clock and averages the most recent ones.
class TRingBufferStopWatch {
public:
    TRingBufferStopWatch(std::shared_ptr<IClockService> pClock, std::size_t capacity);
    virtual ~TRingBufferStopWatch();

    TRingBufferStopWatch(const TRingBufferStopWatch &) = delete;
    TRingBufferStopWatch &operator=(const TRingBufferStopWatch &) = delete;

    void start();
    void stop();
    std::int64_t averageMicroseconds() const;

private:
    struct Private;
    std::unique_ptr<Private> m_pPrivate;
};

} // namespace shared
