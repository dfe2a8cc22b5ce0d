/*
 * Tests the clock services and the stop watch, mostly on a clock moved by hand, so that expected
 * values are exact and no test has to sleep. The base clock counts nanoseconds and derives the
 * coarser units from that virtual reading. The time-lapse clock adds up pieces of the underlying
 * time, each scaled by the speed in force, so the order of readings and speed changes decides the
 * result. The stop watch averages the last durations that fit its capacity.
 */
#include "shared/clock/TClockService.h"
#include "shared/clock/TRingBufferStopWatch.h"
#include "shared/clock/TTimeLapseClockService.h"

#include <QDateTime>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using shared::IClockService;
using shared::TClockService;
using shared::TRingBufferStopWatch;
using shared::TTimeLapseClockService;

// A clock the test moves by hand; it may also advance by a fixed step on
// every reading, and it counts its readings.
class TStubClock : public IClockService {
public:
    // Goes through getCurrentTime, so a coarse reading also counts as a reading and advances the
    // clock by the step.
    shared::TMilliseconds getCurrentTimeMilliseconds() override { return getCurrentTime() / 1000000; }
    std::int64_t getCurrentTime() override
    {
        ++readings;
        // The step is added before the value is returned, so the first reading already shows it.
        now += stepPerReading;
        return now;
    }
    std::int64_t getCurrentTimeMicroseconds() override { return getCurrentTime() / 1000; }
    QDateTime getCurrentDateTime() override
    {
        return QDateTime::fromMSecsSinceEpoch(getCurrentTimeMilliseconds());
    }

    std::int64_t now = 0;
    std::int64_t stepPerReading = 0;
    int readings = 0;
};

TEST(TClockServiceTest, CountsFromOffsetAndNeverGoesBack)
{
    // The offset is in milliseconds: 5000 becomes 5,000,000 microseconds and 5,000,000,000
    // nanoseconds. Real time passes between the calls, so only lower bounds can be checked.
    TClockService clock(5000);
    EXPECT_GE(clock.getCurrentTimeMilliseconds(), 5000);
    EXPECT_GE(clock.getCurrentTimeMicroseconds(), 5000000);
    EXPECT_GE(clock.getCurrentTime(), 5000000000);

    shared::TMilliseconds previous = clock.getCurrentTimeMilliseconds();
    for (int i = 0; i < 1000; ++i) {
        const shared::TMilliseconds now = clock.getCurrentTimeMilliseconds();
        // Equal readings are fine, as many rounds fit into one millisecond.
        ASSERT_GE(now, previous);
        previous = now;
    }
}

// A derived clock that fixes the nanosecond reading changes the coarser
// counts too, and they cut towards zero.
class TFixedClock : public TClockService {
public:
    explicit TFixedClock(std::int64_t nanoseconds)
        : TClockService(0)
        , m_nanoseconds(nanoseconds)
    {
    }
    std::int64_t getCurrentTime() override { return m_nanoseconds; }

private:
    std::int64_t m_nanoseconds;
};

struct CoarseReadingCase {
    std::int64_t nanoseconds;
    std::int64_t microseconds;
    shared::TMilliseconds milliseconds;
};

class TClockServiceCoarseReadingTest : public ::testing::TestWithParam<CoarseReadingCase> { };

TEST_P(TClockServiceCoarseReadingTest, DerivesFromVirtualNanoseconds)
{
    const CoarseReadingCase &c = GetParam();
    TFixedClock clock(c.nanoseconds);
    EXPECT_EQ(clock.getCurrentTimeMicroseconds(), c.microseconds);
    EXPECT_EQ(clock.getCurrentTimeMilliseconds(), c.milliseconds);
}

// The negative rows tell cutting from rounding down: -1,500,000 ns is -1.5 ms and gives -1, not
// -2, and -999 ns gives 0 microseconds.
INSTANTIATE_TEST_SUITE_P(Readings, TClockServiceCoarseReadingTest,
    ::testing::Values(CoarseReadingCase { 1234567890123, 1234567890, 1234567 },
        CoarseReadingCase { 999999, 999, 0 }, CoarseReadingCase { -1500000, -1500, -1 },
        CoarseReadingCase { -999, 0, 0 }));

// Each test gets a fresh stub that starts at 0 and stands still until the test moves it.
class TTimeLapseClockServiceTest : public ::testing::Test {
protected:
    std::shared_ptr<TStubClock> m_pStub = std::make_shared<TStubClock>();
};

TEST_F(TTimeLapseClockServiceTest, ReadsLikeUnderlyingClockAfterConstruction)
{
    m_pStub->now = 7000000123;
    TTimeLapseClockService clock(m_pStub);
    EXPECT_EQ(clock.getStartTime(), 7000000123);
    EXPECT_EQ(clock.getCurrentTime(), 7000000123);
    // 7,000,000,123 + 5,000,000 ns is 7,005,000,123 ns, which cuts to 7005 ms and 7,005,000
    // microseconds.
    m_pStub->now += 5000000;
    EXPECT_EQ(clock.getCurrentTimeMilliseconds(), 7005);
    EXPECT_EQ(clock.getCurrentTimeMicroseconds(), 7005000);
}

TEST_F(TTimeLapseClockServiceTest, SpeedAppliesFromTheSampleAtWhichItWasSet)
{
    TTimeLapseClockService clock(m_pStub);
    m_pStub->now = 500;
    EXPECT_EQ(clock.getCurrentTime(), 500);
    // The first 500 ns are already counted at speed 1. Only the 999,999,500 ns after them are
    // doubled, which gives 1,999,999,500 in all.
    clock.setSpeed(2.0);
    m_pStub->now = 1000000000;
    EXPECT_EQ(clock.getCurrentTime(), 500 + 2 * (1000000000 - 500));
}

TEST_F(TTimeLapseClockServiceTest, EveryReadingCutsItsOwnPiece)
{
    TTimeLapseClockService clock(m_pStub);
    clock.setSpeed(0.5);
    // Set only after setSpeed, whose own sample would otherwise advance the stub and count a piece
    // too early.
    m_pStub->stepPerReading = 3;
    const std::int64_t start = clock.getStartTime();
    // 3 x 0.5 = 1.5 cut to 1 per reading, not 4.5 cut to 4 for the whole.
    EXPECT_EQ(clock.getCurrentTime(), start + 1);
    EXPECT_EQ(clock.getCurrentTime(), start + 2);
    EXPECT_EQ(clock.getCurrentTime(), start + 3);
}

TEST_F(TTimeLapseClockServiceTest, NegativeSpeedRunsBackwards)
{
    TTimeLapseClockService clock(m_pStub);
    clock.setSpeed(-1.0);
    m_pStub->now = 1000;
    EXPECT_EQ(clock.getCurrentTime(), -1000);
}

TEST_F(TTimeLapseClockServiceTest, PausedTimeNeverCountsLater)
{
    TTimeLapseClockService clock(m_pStub);
    m_pStub->now = 100;
    clock.pause();
    // These 9900 ns fall into the pause. The final reading is the 100 before it plus the 50 after
    // it.
    m_pStub->now = 10000;
    EXPECT_EQ(clock.getCurrentTime(), 100);
    clock.resume();
    m_pStub->now = 10050;
    EXPECT_EQ(clock.getCurrentTime(), 150);
}

TEST_F(TTimeLapseClockServiceTest, PauseAndResumeRestoreTheSpeedOnce)
{
    TTimeLapseClockService clock(m_pStub);
    clock.setSpeed(3.0);
    clock.pause();
    clock.pause(); // a second pause must not save the paused speed
    // Must bring back 3.0, so that 10 ns count as 30. Had the second pause saved the paused speed,
    // the clock would stay at 0.
    clock.resume();
    m_pStub->now = 10;
    EXPECT_EQ(clock.getCurrentTime(), 30);
}

TEST_F(TTimeLapseClockServiceTest, ResumeWithoutPauseStopsTheClock)
{
    TTimeLapseClockService clock(m_pStub);
    // With no pause before it there is no speed to bring back, and the clock stands still. Callers
    // must pair the two calls.
    clock.resume();
    m_pStub->now = 10;
    EXPECT_EQ(clock.getCurrentTime(), 0);
}

TEST_F(TTimeLapseClockServiceTest, SettingTheSameSpeedTakesNoSample)
{
    TTimeLapseClockService clock(m_pStub);
    const int readingsBefore = m_pStub->readings;
    // 1.0 is the speed a new clock already has, so the call changes nothing and leaves the
    // underlying clock unread.
    clock.setSpeed(1.0);
    EXPECT_EQ(m_pStub->readings, readingsBefore);
    clock.setSpeed(2.0);
    EXPECT_EQ(m_pStub->readings, readingsBefore + 1);
}

TEST_F(TTimeLapseClockServiceTest, StartDateTimeWithZeroElapsedRestartsThere)
{
    m_pStub->now = 123456789;
    TTimeLapseClockService clock(m_pStub);
    m_pStub->now += 1000000000;
    clock.getCurrentTime();
    const QDateTime start = QDateTime::fromMSecsSinceEpoch(1600000000123);

    clock.pause();
    clock.setStartDateTime(start);
    // Drops the second that has run since construction. With the new start alone the clock would
    // read one second past it.
    clock.setElapsedTime(0);

    EXPECT_EQ(clock.getStartTime(), 1600000000123 * 1000000);
    EXPECT_EQ(clock.getCurrentTimeMilliseconds(), 1600000000123);
    EXPECT_EQ(clock.getCurrentDateTime(), start);
    clock.resume();
    m_pStub->now += 2000000;
    EXPECT_EQ(clock.getCurrentTimeMilliseconds(), 1600000000125);
}

TEST_F(TTimeLapseClockServiceTest, ElapsedTimeJumps)
{
    TTimeLapseClockService clock(m_pStub);
    const std::int64_t jump = 42000000;
    // The stub stood at 0 at construction, so the elapsed time and the current time are the same
    // number here.
    clock.setElapsedTime(jump);
    EXPECT_EQ(clock.getCurrentTime(), jump);
}

struct StopWatchCase {
    const char *name;
    std::size_t capacity;
    std::vector<std::int64_t> durations; // nanoseconds, one start/stop each
    std::int64_t averageMicroseconds;
};

class TRingBufferStopWatchTest : public ::testing::TestWithParam<StopWatchCase> { };

TEST_P(TRingBufferStopWatchTest, AveragesTheMostRecentDurations)
{
    const StopWatchCase &c = GetParam();
    auto pStub = std::make_shared<TStubClock>();
    TRingBufferStopWatch stopWatch(pStub, c.capacity);
    for (const std::int64_t duration : c.durations) {
        stopWatch.start();
        // Moves the stub between start and stop, so the measured duration is exactly this value.
        pStub->now += duration;
        stopWatch.stop();
    }
    EXPECT_EQ(stopWatch.averageMicroseconds(), c.averageMicroseconds);
}

// 1999 and 1000 ns average 1499.5 ns, which is cut to 1 microsecond. With no stored duration, be
// it for lack of samples or of capacity, the average is 0.
INSTANTIATE_TEST_SUITE_P(Samples, TRingBufferStopWatchTest,
    ::testing::Values(StopWatchCase { "empty", 10, {}, 0 },
        // 1..12 ms: only 3..12 ms remain, averaging 7.5 ms.
        StopWatchCase { "overwritesOldest", 10,
            { 1000000, 2000000, 3000000, 4000000, 5000000, 6000000, 7000000, 8000000, 9000000, 10000000,
                11000000, 12000000 },
            7500 },
        StopWatchCase { "integerDivisions", 10, { 1999, 1000 }, 1 },
        StopWatchCase { "capacityZeroKeepsNothing", 0, { 5000000 }, 0 }),
    [](const ::testing::TestParamInfo<StopWatchCase> &info) { return info.param.name; });

TEST(TRingBufferStopWatchStateTest, StopWithoutStartRecordsNothing)
{
    auto pStub = std::make_shared<TStubClock>();
    TRingBufferStopWatch stopWatch(pStub, 10);
    pStub->now = 5000000;
    stopWatch.stop();
    EXPECT_EQ(stopWatch.averageMicroseconds(), 0);

    stopWatch.start();
    pStub->now += 2000000;
    stopWatch.stop();
    // If the second stop recorded these 9 ms, it would add a sample of 11 ms and raise the average
    // from 2000 to 6500 microseconds.
    pStub->now += 9000000;
    stopWatch.stop(); // already stopped
    EXPECT_EQ(stopWatch.averageMicroseconds(), 2000);
}

} // namespace
