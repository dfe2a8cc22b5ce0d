#pragma once

#include "shared/clock/IClockService.h"

#include <QElapsedTimer>

namespace shared {

// The clock of live play: a fixed offset plus the time elapsed since
// construction, so readings are monotonic even when the system time jumps.
class TClockService : public IClockService {
public:
    explicit TClockService(TMilliseconds offset);

    TMilliseconds getCurrentTimeMilliseconds() override;
    std::int64_t getCurrentTime() override;
    std::int64_t getCurrentTimeMicroseconds() override;
    QDateTime getCurrentDateTime() override;

private:
    QElapsedTimer m_elapsedTimer;
    const TMilliseconds m_offset;
};

} // namespace shared
