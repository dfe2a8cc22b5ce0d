#include "shared/clock/TRingBufferStopWatch.h"

#include "shared/clock/IClockService.h"

#include <numeric>
#include <vector>

namespace shared {

struct TRingBufferStopWatch::Private {
    void append(std::int64_t duration)
    {
        if (capacity == 0)
            return;
        if (samples.size() < capacity) {
            samples.push_back(duration);
            return;
        }
        samples[oldest] = duration;
        oldest = (oldest + 1) % capacity;
    }

    std::shared_ptr<IClockService> pClock;
    std::size_t capacity = 0;
    std::vector<std::int64_t> samples;
    std::size_t oldest = 0;
    bool running = false;
    std::int64_t startTime = 0;
};

TRingBufferStopWatch::TRingBufferStopWatch(std::shared_ptr<IClockService> pClock, std::size_t capacity)
    : m_pPrivate(std::make_unique<Private>())
{
    m_pPrivate->pClock = std::move(pClock);
    m_pPrivate->capacity = capacity;
    m_pPrivate->samples.reserve(capacity);
}

TRingBufferStopWatch::~TRingBufferStopWatch() = default;

void TRingBufferStopWatch::start()
{
    m_pPrivate->running = true;
    m_pPrivate->startTime = m_pPrivate->pClock->getCurrentTime();
}

void TRingBufferStopWatch::stop()
{
    if (!m_pPrivate->running)
        return;
    m_pPrivate->append(m_pPrivate->pClock->getCurrentTime() - m_pPrivate->startTime);
    m_pPrivate->running = false;
}

std::int64_t TRingBufferStopWatch::averageMicroseconds() const
{
    const auto &samples = m_pPrivate->samples;
    if (samples.empty())
        return 0;
    const std::int64_t sum = std::accumulate(samples.begin(), samples.end(), std::int64_t { 0 });
    return sum / static_cast<std::int64_t>(samples.size()) / 1000;
}

} // namespace shared
