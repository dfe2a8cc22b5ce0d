#pragma once

#include "shared/clock/IClockService.h"

#include <memory>

namespace shared {

// A clock that runs at an adjustable speed over another clock; replays build
// their progress clock on it. Every reading samples the underlying clock, so
// a speed applies from the reading at which it was set.
class TTimeLapseClockService : public IClockService {
public:
    explicit TTimeLapseClockService(std::shared_ptr<IClockService> pUnderlyingClock);

    TMilliseconds getCurrentTimeMilliseconds() override;
    std::int64_t getCurrentTime() override;
    std::int64_t getCurrentTimeMicroseconds() override;
    QDateTime getCurrentDateTime() override;

    virtual std::int64_t getStartTime() const;
    virtual void pause();
    virtual void resume();
    virtual void setSpeed(double speed);
    virtual double getSpeed() const { return m_speed; }
    virtual void setStartDateTime(const QDateTime &startDateTime);
    virtual void setElapsedTime(const std::int64_t &elapsedTime);

private:
    void sample();

    std::shared_ptr<IClockService> m_pUnderlyingClock;
    std::int64_t m_startTime = 0;
    std::int64_t m_lastReading = 0;
    std::int64_t m_elapsedTime = 0;
    double m_speed = 1.0;
    double m_savedSpeed = 0.0;
};

} // namespace shared
