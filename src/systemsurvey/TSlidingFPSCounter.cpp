/*
 * Keeps recent frame times in a deque and turns them into a rate that holds until the next clock
 * second. countFrame has to run once per frame, since both getters depend on what it records.
 */
#include "systemsurvey/TSlidingFPSCounter.h"

#include "shared/clock/IClockService.h"

namespace systemsurvey {

TSlidingFPSCounter::TSlidingFPSCounter(std::shared_ptr<::shared::IClockService> pClock)
    : m_pClock(std::move(pClock))
{
}

void TSlidingFPSCounter::countFrame()
{
    const ::shared::TMilliseconds now = m_pClock->getCurrentTimeMilliseconds();
    bool newSecond = false;
    if (!m_frameTimestamps.empty()) {
        const ::shared::TMilliseconds last = m_frameTimestamps.back();
        // A smaller remainder means a second boundary was crossed: 1990 to 2005 gives 5 < 990. The
        // first test catches long gaps such as 1200 to 2900, where the remainder grows.
        newSecond = last + m_windowLength < now || now % 1000 < last % 1000;
    }
    m_frameTimestamps.push_back(now);
    // Two timestamps survive any pause, so 1000 and 4000 still give 1 * 1000 / 3000, about 0.33.
    while (
        m_frameTimestamps.front() + m_windowLength < m_frameTimestamps.back() && m_frameTimestamps.size() > 2)
        m_frameTimestamps.pop_front();
    if (!newSecond)
        return;
    // The rate counts intervals, not timestamps: 51 timestamps over 1000 ms give 50.
    const auto count = static_cast<double>(m_frameTimestamps.size());
    const ::shared::TMilliseconds span = m_frameTimestamps.back() - m_frameTimestamps.front();
    // Two frames in the same millisecond leave no span to divide by.
    m_currentFrameRate = count > 1 && span > 0 ? (count - 1) * 1000.0 / static_cast<double>(span) : 0.0;
}

::shared::TMilliseconds TSlidingFPSCounter::getNewestFrameInterval() const
{
    if (m_frameTimestamps.size() < 2)
        return 0;
    return m_frameTimestamps.back() - m_frameTimestamps[m_frameTimestamps.size() - 2];
}

} // namespace systemsurvey
