/*
 * Predicts with whichever clock is in use, which starts as the client's own and can be swapped for
 * a session's and back.
 */
#include "worldmap/TNextFrameTimestampPredictor.h"

#include "shared/clock/IClockService.h"

namespace dravo::worldmap {

TNextFrameTimestampPredictor::TNextFrameTimestampPredictor(std::shared_ptr<::shared::IClockService> pClock)
    : m_pOwnClock(std::move(pClock))
    , m_pClockInUse(m_pOwnClock)
{
}

TNextFrameTimestampPredictor::~TNextFrameTimestampPredictor() = default;

::shared::TMilliseconds TNextFrameTimestampPredictor::predict()
{
    // Added in microseconds and divided last: 1000500 plus 16667 gives 1017, where dividing each
    // first would give 1016.
    return (m_pClockInUse->getCurrentTimeMicroseconds() + m_averageFrameDurationMicroseconds) / 1000;
}

void TNextFrameTimestampPredictor::setAverageFrameDuration(std::int64_t microseconds)
{
    m_averageFrameDurationMicroseconds = microseconds;
}

void TNextFrameTimestampPredictor::setSessionClock(std::shared_ptr<::shared::IClockService> pSessionClock)
{
    m_pClockInUse = pSessionClock ? std::move(pSessionClock) : m_pOwnClock;
}

} // namespace dravo::worldmap
