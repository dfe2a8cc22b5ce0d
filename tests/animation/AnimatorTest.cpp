/*
 * Feeds TAnimator hand-made millisecond times and checks the phase it shows under the different
 * loop kinds, start rules and duration rules. The table-driven part creates an animator at 1000
 * and updates it in steps of 100 ms; single tests cover synchronized animators, late updates,
 * start phases and random durations. No real clock is read and the random generators have fixed
 * seeds, so the results are repeatable.
 */
#include "animation/animator/TAnimator.h"
#include "shared/randomnumbergenerator/TRandomNumberGenerator.h"

#include <gtest/gtest.h>

namespace {

using dravo::animation::TAnimationDescription;
using dravo::animation::TAnimator;

// Minimum and maximum are equal, so a phase lasts exactly duration. m_CycleLength has to agree
// with the phases: 3 of 100 give 300.
TAnimationDescription fixedPhases(
    std::size_t count, std::int64_t duration, std::int32_t loopKind, std::uint64_t loopCount = 0)
{
    TAnimationDescription description;
    description.m_Phases.assign(count, { duration, duration });
    description.m_LoopKind = loopKind;
    description.m_LoopCount = loopCount;
    description.m_CycleLength = static_cast<std::int64_t>(count) * duration;
    return description;
}

struct TimelineCase {
    const char *name;
    TAnimationDescription description;
    bool restart;
    // Phase expected after updating to 1000 + 100 * i, for each i.
    std::vector<std::uint64_t> phases;
    bool finishedAtEnd;
};

class AnimatorTimelineTest : public ::testing::TestWithParam<TimelineCase> { };

TEST_P(AnimatorTimelineTest, StepsThroughThePhases)
{
    const TimelineCase &c = GetParam();
    // The first update comes at the creation time itself, so the first expected entry is the start
    // phase with no time elapsed.
    TAnimator animator(c.description, 1000);
    animator.m_RestartAfterLastPhase = c.restart;
    std::vector<std::uint64_t> seen;
    for (std::size_t i = 0; i < c.phases.size(); ++i) {
        animator.update(1000 + 100 * static_cast<std::int64_t>(i));
        seen.push_back(animator.phase());
    }
    EXPECT_EQ(seen, c.phases);
    EXPECT_EQ(animator.isFinished(), c.finishedAtEnd);
}

// PingPong shows its end phases once per turn, hence 3, 2, 1, 0, 1. CountedTwice makes two passes
// of 300 ms, is over at 1600 and then holds phase 2. With restart, the end of the last phase leads
// back to phase 0, so the counted animation is not finished and the ping-pong one does not turn
// round.
INSTANTIATE_TEST_SUITE_P(LoopKinds, AnimatorTimelineTest,
    ::testing::Values(TimelineCase { "Infinite", fixedPhases(3, 100, TAnimationDescription::LOOP_INFINITE),
                          false, { 0, 1, 2, 0, 1, 2, 0 }, false },
        TimelineCase { "PingPong", fixedPhases(4, 100, TAnimationDescription::LOOP_PINGPONG), false,
            { 0, 1, 2, 3, 2, 1, 0, 1, 2 }, false },
        TimelineCase { "PingPongOfTwo", fixedPhases(2, 100, TAnimationDescription::LOOP_PINGPONG), false,
            { 0, 1, 0, 1, 0 }, false },
        TimelineCase { "CountedTwice", fixedPhases(3, 100, TAnimationDescription::LOOP_COUNTED, 2), false,
            { 0, 1, 2, 0, 1, 2, 2, 2, 2 }, true },
        TimelineCase { "CountedWithRestart", fixedPhases(3, 100, TAnimationDescription::LOOP_COUNTED, 1),
            true, { 0, 1, 2, 0, 1, 2, 0 }, false },
        TimelineCase { "PingPongWithRestart", fixedPhases(3, 100, TAnimationDescription::LOOP_PINGPONG), true,
            { 0, 1, 2, 0, 1, 2, 0 }, false },
        TimelineCase { "ZeroDurationsStandStill", fixedPhases(3, 0, TAnimationDescription::LOOP_INFINITE),
            false, { 0, 0, 0 }, false }),
    [](const ::testing::TestParamInfo<TimelineCase> &info) { return std::string(info.param.name); });

// The phase follows the clock and not the creation time: at 12345 it is 123 % 4 = 3, also for the
// animator created at 50.
TEST(AnimatorTest, SynchronizedAnimatorsShowTheSamePhase)
{
    TAnimationDescription description = fixedPhases(4, 100, TAnimationDescription::LOOP_INFINITE);
    description.m_IsSynchronized = true;
    description.m_DefaultStartPhase = 0;
    TAnimator early(description, 50);
    TAnimator late(description, 12345);
    for (std::int64_t now = 12345; now < 13000; now += 37) {
        early.update(now);
        late.update(now);
        ASSERT_EQ(early.phase(), late.phase()) << now;
        ASSERT_EQ(late.phase(), static_cast<std::uint64_t>((now / 100) % 4)) << now;
    }
}

TEST(AnimatorTest, LateUpdateSkipsWholeCyclesThenCatchesUp)
{
    // Phase ends at 1100; 10,000 ms later lies 33 whole cycles and 100 ms beyond.
    TAnimator animator(fixedPhases(3, 100, TAnimationDescription::LOOP_INFINITE), 1000);
    // 33 cycles move the end of phase 0 from 1100 to 11000. An end time already belongs to the
    // next phase, so phase 2 covers 11100 to 11199 and 11200 wraps to 0.
    animator.update(1100 + 33 * 300 + 100);
    EXPECT_EQ(animator.phase(), 2U);
    animator.update(1100 + 33 * 300 + 199);
    EXPECT_EQ(animator.phase(), 2U);
    animator.update(1100 + 33 * 300 + 200);
    EXPECT_EQ(animator.phase(), 0U);
}

TEST(AnimatorTest, StartPhase)
{
    TAnimationDescription description = fixedPhases(3, 100, TAnimationDescription::LOOP_INFINITE);
    description.m_DefaultStartPhase = 2;
    EXPECT_EQ(TAnimator(description, 0).phase(), 2U);
    // A start phase the animation does not have falls back to the first.
    description.m_DefaultStartPhase = 3;
    EXPECT_EQ(TAnimator(description, 0).phase(), 0U);

    description.m_IsRandomStart = true;
    std::set<std::uint64_t> starts;
    // One generator serves the 200 animators; a new one with the same seed for each would repeat
    // its first draw. The random start also overrides the unusable start phase 3 left from above.
    auto random = std::make_shared<shared::TRandomNumberGenerator>(7U);
    for (int i = 0; i < 200; ++i)
        starts.insert(TAnimator(description, 0, random).phase());
    EXPECT_EQ(starts, (std::set<std::uint64_t> { 0, 1, 2 }));
}

TEST(AnimatorTest, RandomDurationsStayInsideTheirBounds)
{
    TAnimationDescription description;
    description.m_Phases = { { 100, 200 }, { 50, 60 } };
    description.m_HasFixedDurations = false;
    description.m_CycleLength = 260;
    TAnimator animator(description, 0, std::make_shared<shared::TRandomNumberGenerator>(11U));
    std::uint64_t phase = animator.phase();
    std::int64_t since = 0;
    int changes = 0;
    // Steps of 1 ms make the observed length of a phase exact, so the bounds can be checked
    // without tolerance.
    for (std::int64_t now = 1; now < 20000; ++now) {
        animator.update(now);
        if (animator.phase() == phase)
            continue;
        const std::int64_t lasted = now - since;
        if (phase == 0) {
            EXPECT_GE(lasted, 100);
            EXPECT_LE(lasted, 200);
        } else {
            EXPECT_GE(lasted, 50);
            EXPECT_LE(lasted, 60);
        }
        phase = animator.phase();
        since = now;
        ++changes;
    }
    // Guards against a loop that checked nothing. Even at the longest durations, 260 ms for two
    // phases, about 150 changes fit into the time.
    EXPECT_GT(changes, 100);
}

} // namespace
