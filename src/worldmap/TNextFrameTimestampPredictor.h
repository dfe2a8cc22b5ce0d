#pragma once

#include "shared/valuetypes/TimeTypes.h"

#include <cstdint>
#include <memory>

namespace shared {
class IClockService;
}

namespace dravo::worldmap {

// When the next frame will be on screen: now plus the average frame duration,
// on the session's clock while a session runs (a replay runs on its own time).
class TNextFrameTimestampPredictor {
public:
    explicit TNextFrameTimestampPredictor(std::shared_ptr<::shared::IClockService> pClock);
    virtual ~TNextFrameTimestampPredictor();

    virtual ::shared::TMilliseconds predict();
    virtual void setAverageFrameDuration(std::int64_t microseconds);
    // The clock of the session the client attaches (its getClockService); an
    // empty clock, for no session, goes back to the client's own clock.
    void setSessionClock(std::shared_ptr<::shared::IClockService> pSessionClock);

private:
    std::shared_ptr<::shared::IClockService> m_pOwnClock;
    std::shared_ptr<::shared::IClockService> m_pClockInUse;
    std::int64_t m_averageFrameDurationMicroseconds = 0;
};

} // namespace dravo::worldmap
