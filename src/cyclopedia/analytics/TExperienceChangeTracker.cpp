#include "cyclopedia/analytics/TExperienceChangeTracker.h"

#include "cyclopedia/analytics/AnalyticsArithmetic.h"

#include <algorithm>

namespace dravo::cyclopedia {

namespace {
// Fifteen minutes of complete seconds for the newest rate, one more hour for
// the graph's older points, and the current second.
constexpr std::size_t TrackedSeconds = 4501;
} // namespace

TExperienceChangeTracker::TExperienceChangeTracker()
    : m_experiencePerSecond(TrackedSeconds, 0.0)
{
}

void TExperienceChangeTracker::advance(::shared::TMilliseconds now)
{
    analytics::advanceSeconds(m_experiencePerSecond, analytics::elapsedSeconds(m_lastUpdate, now));
    m_lastUpdate = now;
}

void TExperienceChangeTracker::addExperience(std::int64_t points)
{
    m_totalExperience = analytics::saturatingAdd(m_totalExperience, points);
    m_experiencePerSecond.back() += static_cast<double>(points);
}

void TExperienceChangeTracker::reset()
{
    m_totalExperience = 0;
    std::fill(m_experiencePerSecond.begin(), m_experiencePerSecond.end(), 0.0);
}

double TExperienceChangeTracker::weightedRecentSum() const
{
    return weightedSumMinutesBefore(0);
}

double TExperienceChangeTracker::weightedSumMinutesBefore(std::size_t minutesBefore) const
{
    // The current second is not complete and does not count.
    return analytics::weightedWindow(m_experiencePerSecond, analytics::sessionWeights(),
        1 + minutesBefore * 60, [](double value) { return value; });
}

} // namespace dravo::cyclopedia
