#pragma once

#include "shared/valuetypes/TimeTypes.h"

#include <cstdint>

class QDateTime;

namespace shared {

// The clock every time-dependent part of the client reads. Nanoseconds are the
// reading the other counts are derived from.
class IClockService {
public:
    virtual ~IClockService() = default;

    virtual TMilliseconds getCurrentTimeMilliseconds() = 0;
    virtual std::int64_t getCurrentTime() = 0;
    virtual std::int64_t getCurrentTimeMicroseconds() = 0;
    virtual QDateTime getCurrentDateTime() = 0;
};

} // namespace shared
