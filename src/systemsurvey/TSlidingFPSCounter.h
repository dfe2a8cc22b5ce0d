#pragma once

#include "shared/valuetypes/TimeTypes.h"

#include <deque>
#include <memory>

namespace shared {
class IClockService;
}

namespace systemsurvey {

// The frame rate shown to the player: frames of the last second, recomputed
// only when a new second begins so that the number does not flicker.
class TSlidingFPSCounter {
public:
    explicit TSlidingFPSCounter(std::shared_ptr<::shared::IClockService> pClock);

    void countFrame();
    double getCurrentFrameRate() const { return m_currentFrameRate; }
    // The time between the two newest frames; 0 with fewer than two.
    ::shared::TMilliseconds getNewestFrameInterval() const;

private:
    std::shared_ptr<::shared::IClockService> m_pClock;
    const ::shared::TMilliseconds m_windowLength = 1000;
    double m_currentFrameRate = 0.0;
    std::deque<::shared::TMilliseconds> m_frameTimestamps;
};

} // namespace systemsurvey
