#include "shared/experience/TExperienceGainChangeTracker.h"
#include "shared/experience/TNullExperienceGainChangeTracker.h"
#include "shared/experience/TNullExperiencePerHourProvider.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace dravo::shared;

TEST(ExperienceGainChangeTrackerTest, ReportsOnlyRealChanges)
{
    TExperienceGainChangeTracker tracker;
    EXPECT_FALSE(tracker.update(0.0)) << "starts at zero";
    EXPECT_TRUE(tracker.update(5.0));
    EXPECT_FALSE(tracker.update(5.0));
    EXPECT_TRUE(tracker.update(std::nan("")));
    EXPECT_TRUE(tracker.update(std::nan(""))) << "NaN never equals the stored value";
    EXPECT_TRUE(tracker.update(5.0));
}

TEST(ExperienceGainChangeTrackerTest, NullObjectsAnswerNothing)
{
    TNullExperienceGainChangeTracker tracker;
    EXPECT_FALSE(tracker.update(3.0));
    TNullExperiencePerHourProvider provider;
    EXPECT_EQ(provider.experiencePerHour(), 0.0);
    EXPECT_EQ(provider.experiencePerMinute(), 0.0);
}

} // namespace
