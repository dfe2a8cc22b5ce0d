#include "shared/clock/TTimeLapseClockService.h"

#include <QDateTime>

namespace shared {

TTimeLapseClockService::TTimeLapseClockService(std::shared_ptr<IClockService> pUnderlyingClock)
    : m_pUnderlyingClock(std::move(pUnderlyingClock))
    , m_startTime(m_pUnderlyingClock->getCurrentTime())
    , m_lastReading(m_startTime)
{
}

TMilliseconds TTimeLapseClockService::getCurrentTimeMilliseconds()
{
    return getCurrentTime() / 1000000;
}

std::int64_t TTimeLapseClockService::getCurrentTime()
{
    sample();
    return m_startTime + m_elapsedTime;
}

std::int64_t TTimeLapseClockService::getCurrentTimeMicroseconds()
{
    return getCurrentTime() / 1000;
}

QDateTime TTimeLapseClockService::getCurrentDateTime()
{
    return QDateTime::fromMSecsSinceEpoch(getCurrentTimeMilliseconds());
}

std::int64_t TTimeLapseClockService::getStartTime() const
{
    return m_startTime;
}

void TTimeLapseClockService::pause()
{
    if (m_speed > 0.0) {
        m_savedSpeed = m_speed;
        setSpeed(0.0);
    }
}

void TTimeLapseClockService::resume()
{
    setSpeed(m_savedSpeed);
}

void TTimeLapseClockService::setSpeed(double speed)
{
    if (speed == m_speed)
        return;
    // The time up to now still runs at the old speed.
    sample();
    m_speed = speed;
}

void TTimeLapseClockService::setStartDateTime(const QDateTime &startDateTime)
{
    m_startTime = startDateTime.toMSecsSinceEpoch() * 1000000;
}

void TTimeLapseClockService::setElapsedTime(const std::int64_t &elapsedTime)
{
    m_elapsedTime = elapsedTime;
}

void TTimeLapseClockService::sample()
{
    const std::int64_t now = m_pUnderlyingClock->getCurrentTime();
    const std::int64_t delta = now - m_lastReading;
    // The reading advances while paused too, so paused time never counts later.
    m_lastReading = now;
    if (m_speed != 0.0)
        m_elapsedTime += static_cast<std::int64_t>(static_cast<double>(delta) * m_speed);
}

} // namespace shared
