/*
 * Maps a time to a progress held between 0 and 1 and reports the end once, on the update that
 * crosses it. The inverse of the duration is worked out once, so an update only multiplies.
 */
#include "animation/tween/TDurationTween.h"

#include <cmath>
#include <limits>

namespace dravo::animation {

TDurationTween::TDurationTween(::shared::TMilliseconds startTime, ::shared::TMilliseconds endTime)
    : m_StartTime(startTime)
    , m_EndTime(endTime)
    , m_InverseDuration(startTime == endTime
              ? std::numeric_limits<double>::infinity()
              : 1.0 / (static_cast<double>(endTime) - static_cast<double>(startTime)))
    , m_IsFinished(startTime >= endTime)
{
}

TDurationTween::~TDurationTween() = default;

std::pair<bool, double> TDurationTween::update(::shared::TMilliseconds now)
{
    const bool wasFinished = m_IsFinished;
    m_IsFinished = now >= m_EndTime;
    // A tween of no length multiplies by infinity: at its start time 0 times infinity is NaN and
    // counts as 0, later times give 1.
    const double product = static_cast<double>(now - m_StartTime) * m_InverseDuration;
    if (std::isnan(product))
        m_Progress = 0.0;
    else if (product > 1.0)
        m_Progress = 1.0;
    else
        m_Progress = std::max(product, 0.0);
    return { m_IsFinished && !wasFinished, m_Progress };
}

bool TDurationTween::isFinished() const
{
    return m_IsFinished;
}

double TDurationTween::progress() const
{
    return m_Progress;
}

::shared::TMilliseconds TDurationTween::startTime() const
{
    return m_StartTime;
}

::shared::TMilliseconds TDurationTween::endTime() const
{
    return m_EndTime;
}

} // namespace dravo::animation
