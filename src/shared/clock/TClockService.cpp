#include "shared/clock/TClockService.h"

#include <QDateTime>

namespace shared {

TClockService::TClockService(TMilliseconds offset)
    : m_offset(offset)
{
    m_elapsedTimer.start();
}

TMilliseconds TClockService::getCurrentTimeMilliseconds()
{
    return getCurrentTime() / 1000000;
}

std::int64_t TClockService::getCurrentTime()
{
    return m_offset * 1000000 + m_elapsedTimer.nsecsElapsed();
}

std::int64_t TClockService::getCurrentTimeMicroseconds()
{
    return getCurrentTime() / 1000;
}

QDateTime TClockService::getCurrentDateTime()
{
    return QDateTime::currentDateTime();
}

} // namespace shared
