#pragma once

#include "animation/tween/TDurationTween.h"
#include "shared/valuetypes/TCoordinate.h"

#include <cstdint>

namespace dravo::animation {

// Moves a sub-field position in a straight line while the tween runs.
class TWorldMapLinearMovementTween : public TDurationTween {
public:
    TWorldMapLinearMovementTween(::shared::TMilliseconds startTime, ::shared::TMilliseconds endTime,
        const ::shared::TCoordinate &start, std::int32_t dx, std::int32_t dy);

    std::pair<bool, double> update(::shared::TMilliseconds now) override;
    virtual ::shared::TCoordinate position() const;

private:
    ::shared::TCoordinate m_Start;
    ::shared::TCoordinate m_Current;
    std::int32_t m_DeltaX;
    std::int32_t m_DeltaY;
};

} // namespace dravo::animation
