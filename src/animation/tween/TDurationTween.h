#pragma once

#include "shared/valuetypes/TimeTypes.h"

#include <utility>

namespace dravo::animation {

// Progress from 0 to 1 between a start and an end time.
class TDurationTween {
public:
    TDurationTween(::shared::TMilliseconds startTime, ::shared::TMilliseconds endTime);
    virtual ~TDurationTween();

    // Whether the tween finished with this very update, and the progress.
    virtual std::pair<bool, double> update(::shared::TMilliseconds now);
    virtual bool isFinished() const;
    virtual double progress() const;
    virtual ::shared::TMilliseconds startTime() const;
    virtual ::shared::TMilliseconds endTime() const;

private:
    ::shared::TMilliseconds m_StartTime;
    ::shared::TMilliseconds m_EndTime;
    double m_InverseDuration;
    double m_Progress = 0.0;
    bool m_IsFinished;
};

} // namespace dravo::animation
