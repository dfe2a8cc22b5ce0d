/*
 * Checks how TMovingOutfitAnimator fits a walking animation to the duration of a step.
 * setStepDuration takes the step's length and the current time and derives one length for the
 * phases; update then turns a time into a phase and a fraction. The tests cover the limits on the
 * cycle, ping-pong folding, a change of speed in mid-phase and a phase length that rounds down to
 * zero.
 */
#include "animation/animator/TMovingOutfitAnimator.h"

#include <gtest/gtest.h>

namespace {

using dravo::animation::TAnimationDescription;
using dravo::animation::TMovingOutfitAnimator;

// The 100 ms given here do not fix the pace: the tests expect the phase length to come from the
// step duration.
TAnimationDescription walking(std::size_t phases, std::int32_t loopKind)
{
    TAnimationDescription description;
    description.m_Phases.assign(phases, { 100, 100 });
    description.m_LoopKind = loopKind;
    description.m_CycleLength = 100 * static_cast<std::int64_t>(phases);
    return description;
}

struct StepCase {
    std::uint64_t stepDuration;
    std::int64_t phaseDuration;
};

class MovingOutfitPhaseDurationTest : public ::testing::TestWithParam<StepCase> { };

TEST_P(MovingOutfitPhaseDurationTest, OneCycleFollowsTheStepWithinItsLimits)
{
    TMovingOutfitAnimator animator(walking(4, TAnimationDescription::LOOP_INFINITE));
    animator.setStepDuration(GetParam().stepDuration, 0);
    EXPECT_EQ(animator.phaseDuration(), GetParam().phaseDuration);
    const std::int64_t d = GetParam().phaseDuration;
    // Samples the middle of a phase, away from its edges, and runs through two cycles of four to
    // include the wrap to 0.
    for (std::uint64_t expected = 0; expected < 8; ++expected) {
        animator.update(d * static_cast<std::int64_t>(expected) + d / 2);
        EXPECT_EQ(animator.phase(), expected % 4) << expected;
    }
}

// The cycle is kept between 280 and 720 ms: 400 / 4 = 100 fits, 2000 is cut to 720 / 4 = 180, and
// 100 is raised to 280 / 4 = 70.
INSTANTIATE_TEST_SUITE_P(Steps, MovingOutfitPhaseDurationTest,
    ::testing::Values(StepCase { 400, 100 }, StepCase { 2000, 180 }, StepCase { 100, 70 }));

TEST(MovingOutfitAnimatorTest, PingPongFoldsOverThePhases)
{
    TMovingOutfitAnimator animator(walking(3, TAnimationDescription::LOOP_PINGPONG));
    animator.setStepDuration(400, 0); // cycle of 4 steps: 100 ms each
    std::vector<std::uint64_t> seen;
    for (std::int64_t now = 50; now < 800; now += 100) {
        animator.update(now);
        seen.push_back(animator.phase());
    }
    EXPECT_EQ(seen, (std::vector<std::uint64_t> { 0, 1, 2, 1, 0, 1, 2, 1 }));
}

TEST(MovingOutfitAnimatorTest, NewStepDurationKeepsPhaseAndFraction)
{
    TMovingOutfitAnimator animator(walking(4, TAnimationDescription::LOOP_INFINITE));
    animator.setStepDuration(400, 0);
    animator.update(250); // phase 2, halfway
    ASSERT_EQ(animator.phase(), 2U);
    ASSERT_DOUBLE_EQ(animator.fraction(), 0.5);

    // Half of phase 2 is still to come, which at the new pace is 75 ms and not the old 50. The
    // phase therefore holds at 324 and changes at 325.
    animator.setStepDuration(600, 250); // 150 ms a phase from now on
    animator.update(250);
    EXPECT_EQ(animator.phase(), 2U);
    animator.update(250 + 74);
    EXPECT_EQ(animator.phase(), 2U);
    animator.update(250 + 75);
    EXPECT_EQ(animator.phase(), 3U);
    // The same duration again changes nothing.
    animator.setStepDuration(600, 9999);
    // The 9999 passed with the unchanged duration must not become a new reference time, so 325
    // still gives phase 3.
    animator.update(250 + 75);
    EXPECT_EQ(animator.phase(), 3U);
}

TEST(MovingOutfitAnimatorTest, OverlongCycleStandsStillInsteadOfDividingByZero)
{
    TMovingOutfitAnimator animator(walking(2, TAnimationDescription::LOOP_INFINITE));
    animator.setCycleLength(300); // 280 / 300 = 0 ms a phase for short steps
    animator.setStepDuration(1000, 0);
    EXPECT_EQ(animator.phaseDuration(), 2); // 720 / 300: the maximum wins over 1000 / 300
    animator.setStepDuration(100, 0);
    EXPECT_EQ(animator.phaseDuration(), 0);
    animator.update(5000);
    EXPECT_EQ(animator.phaseAndFractionAt(5000).second, 0.0);
    // With no phase length there is no exact phase to expect; it only has to stay a valid index.
    EXPECT_LT(animator.phase(), 2U);
}

} // namespace
