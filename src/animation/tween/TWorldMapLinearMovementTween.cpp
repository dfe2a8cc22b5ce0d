#include "animation/tween/TWorldMapLinearMovementTween.h"

#include <cmath>

namespace dravo::animation {

TWorldMapLinearMovementTween::TWorldMapLinearMovementTween(::shared::TMilliseconds startTime,
    ::shared::TMilliseconds endTime, const ::shared::TCoordinate &start, std::int32_t dx, std::int32_t dy)
    : TDurationTween(startTime, endTime)
    , m_Start(start)
    , m_Current(start)
    , m_DeltaX(dx)
    , m_DeltaY(dy)
{
}

std::pair<bool, double> TWorldMapLinearMovementTween::update(::shared::TMilliseconds now)
{
    const std::pair<bool, double> result = TDurationTween::update(now);
    const double p = progress();
    // Rounded half up, not truncated: truncation would stop a missile flying
    // north or west one sub-field short of its target.
    m_Current.x = m_Start.x + static_cast<std::int32_t>(std::floor(p * m_DeltaX + 0.5));
    m_Current.y = m_Start.y + static_cast<std::int32_t>(std::floor(p * m_DeltaY + 0.5));
    m_Current.z = m_Start.z;
    return result;
}

::shared::TCoordinate TWorldMapLinearMovementTween::position() const
{
    return m_Current;
}

} // namespace dravo::animation
