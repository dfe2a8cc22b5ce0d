#pragma once

#include "shared/experience/IExperiencePerHourProvider.h"
#include "shared/valuetypes/TimeTypes.h"

#include <cstdint>
#include <vector>

namespace dravo::cyclopedia {

// The experience one count gained, second by second of the clock. Its rate
// weighs the 900 complete seconds before the current one, the newest most,
// so a gain shows from the next second on and fades out over 15 minutes.
class TExperienceChangeTracker : public IExperiencePerHourProvider {
public:
    TExperienceChangeTracker();

    void advance(::shared::TMilliseconds now);
    void addExperience(std::int64_t points);
    // Clears the gains; the time of the last advance stays, so the next one
    // moves by the seconds since then only.
    void reset();

    std::int64_t getTotalExperience() const { return m_totalExperience; }
    ::shared::TMilliseconds getLastUpdate() const { return m_lastUpdate; }
    double weightedRecentSum() const;
    // The weighted rate per second as it stood `minutesBefore` minutes ago.
    double weightedSumMinutesBefore(std::size_t minutesBefore) const;

    double experiencePerHour() const override { return 3600.0 * weightedRecentSum(); }
    double experiencePerMinute() const override { return 60.0 * weightedRecentSum(); }

private:
    std::int64_t m_totalExperience = 0;
    // Oldest first; the last is the current second.
    std::vector<double> m_experiencePerSecond;
    ::shared::TMilliseconds m_lastUpdate = 0;
};

} // namespace dravo::cyclopedia
