#pragma once

#include "shared/clock/TTimeLapseClockService.h"

#include <cstdint>
#include <limits>
#include <memory>

namespace dravo::sessiondump {

// The replay clock. Its time is that of the recording; its progress is the
// milliseconds since the recording began, which can be frozen and moved
// while the time-lapse speed stays as the player set it.
class TSessiondumpProgressClockService : public ::shared::TTimeLapseClockService {
public:
    explicit TSessiondumpProgressClockService(std::shared_ptr<::shared::IClockService> pUnderlyingClock);

    virtual void restartProgress();
    virtual std::int64_t getProgress();
    virtual void pauseProgress();
    virtual void resumeProgress();
    virtual bool isProgressRunning() const;
    virtual void setProgress(std::int64_t progress);

private:
    static constexpr std::int64_t Running = std::numeric_limits<std::int64_t>::max();

    std::int64_t m_ProgressOffset = 0;
    // A new clock stands at progress 0 until the replay begins.
    std::int64_t m_PausedAtProgress = 0;
};

} // namespace dravo::sessiondump
