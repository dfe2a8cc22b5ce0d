/*
 * Stores progress as an offset from the time-lapse clock while it runs and as a plain value while
 * it is frozen, with m_PausedAtProgress equal to Running telling the two apart.
 */
#include "sessiondump/player/TSessiondumpProgressClockService.h"

namespace dravo::sessiondump {

TSessiondumpProgressClockService::TSessiondumpProgressClockService(
    std::shared_ptr<::shared::IClockService> pUnderlyingClock)
    : TTimeLapseClockService(std::move(pUnderlyingClock))
{
}

void TSessiondumpProgressClockService::restartProgress()
{
    m_ProgressOffset = getCurrentTimeMilliseconds();
    m_PausedAtProgress = Running;
}

std::int64_t TSessiondumpProgressClockService::getProgress()
{
    if (m_PausedAtProgress != Running)
        return m_PausedAtProgress;
    return getCurrentTimeMilliseconds() - m_ProgressOffset;
}

void TSessiondumpProgressClockService::pauseProgress()
{
    if (m_PausedAtProgress == Running)
        m_PausedAtProgress = getProgress();
}

void TSessiondumpProgressClockService::resumeProgress()
{
    if (m_PausedAtProgress == Running)
        return;
    const std::int64_t progress = m_PausedAtProgress;
    // Must come before setProgress, which would otherwise just change the frozen value and leave
    // the offset stale.
    m_PausedAtProgress = Running;
    setProgress(progress);
}

bool TSessiondumpProgressClockService::isProgressRunning() const
{
    return m_PausedAtProgress == Running;
}

void TSessiondumpProgressClockService::setProgress(std::int64_t progress)
{
    // While running, progress is moved through the offset: at clock time 9000, progress 2000 makes
    // the offset 7000.
    if (m_PausedAtProgress != Running)
        m_PausedAtProgress = progress;
    else
        m_ProgressOffset = getCurrentTimeMilliseconds() - progress;
}

} // namespace dravo::sessiondump
