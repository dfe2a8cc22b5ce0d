#pragma once

#include "shared/clock/IClockService.h"

#include <QDateTime>

// A clock that moves only when the test moves it.
class TManualClock : public ::shared::IClockService {
public:
    ::shared::TMilliseconds now = 1000000;

    ::shared::TMilliseconds getCurrentTimeMilliseconds() override { return now; }
    std::int64_t getCurrentTime() override { return now * 1000000; }
    std::int64_t getCurrentTimeMicroseconds() override { return now * 1000; }
    QDateTime getCurrentDateTime() override { return QDateTime::fromMSecsSinceEpoch(now); }
};
