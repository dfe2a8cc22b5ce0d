#include "client/framepacing/TFrameRateLimiter.h"
#include "shared/clock/IClockService.h"
#include "systemsurvey/TSlidingFPSCounter.h"
#include "worldmap/TNextFrameTimestampPredictor.h"

#include <QDateTime>

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

using dravo::client::TFrameRateLimiter;

class TManualClock : public shared::IClockService {
public:
    shared::TMilliseconds getCurrentTimeMilliseconds() override { return m_nanoseconds / 1000000; }
    std::int64_t getCurrentTime() override { return m_nanoseconds; }
    std::int64_t getCurrentTimeMicroseconds() override { return m_nanoseconds / 1000; }
    QDateTime getCurrentDateTime() override
    {
        return QDateTime::fromMSecsSinceEpoch(getCurrentTimeMilliseconds());
    }

    void setMilliseconds(std::int64_t milliseconds) { m_nanoseconds = milliseconds * 1000000; }
    void setMicroseconds(std::int64_t microseconds) { m_nanoseconds = microseconds * 1000; }

private:
    std::int64_t m_nanoseconds = 0;
};

// One frame of a run: when it arrives, with which limit, and what it has to wait.
struct PacedFrame {
    std::int64_t arrival;
    int limit;
    std::optional<std::int64_t> wait;
};

struct PacingParams {
    const char *name;
    std::vector<PacedFrame> frames;
};

class FrameRateLimiterTest : public ::testing::TestWithParam<PacingParams> { };

TEST_P(FrameRateLimiterTest, FramesWaitForTheirSlotOnTheGrid)
{
    TFrameRateLimiter limiter;
    for (const PacedFrame &frame : GetParam().frames) {
        EXPECT_EQ(limiter.remainingWait(frame.arrival, frame.limit), frame.wait)
            << "frame at " << frame.arrival;
        limiter.moveToSlot(frame.arrival + frame.wait.value_or(0));
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, FrameRateLimiterTest,
    ::testing::Values(
        // 60 per second: slots of 16,666 us from the moment the limit took effect.
        PacingParams { "firstFrameWaitsAWholeInterval", { { 1000, 60, 16666 } } },
        PacingParams {
            "earlyFrameWaitsForTheRestOfItsSlot", { { 0, 60, 16666 }, { 16666 + 3000, 60, 13666 } } },
        PacingParams { "nearlyDueFrameWaitsLittle", { { 0, 60, 16666 }, { 16666 + 15000, 60, 1666 } } },
        // Late by more than an interval: no wait, and the slot snaps to the last grid point.
        PacingParams { "lateFrameIsNotHeldAndTheGridStays",
            { { 0, 60, 16666 }, { 16666 + 40000, 60, std::nullopt }, { 49998 + 10000, 60, 6666 } } },
        PacingParams { "changedLimitStartsANewGrid", { { 0, 60, 16666 }, { 20000, 30, 33333 } } },
        // Limits outside the offered range are clamped, never divided by.
        PacingParams { "zeroLimitIsTheSlowestOffered", { { 0, 0, 100000 } } },
        PacingParams { "negativeLimitIsTheSlowestOffered", { { 0, -5, 100000 } } },
        PacingParams { "hugeLimitIsTheFastestOffered", { { 0, 100000, 5000 } } },
        PacingParams {
            "clampedLimitsThatMeetKeepTheirGrid", { { 0, 0, 100000 }, { 100000 + 10, 3, 99990 } } }),
    [](const ::testing::TestParamInfo<PacingParams> &info) { return std::string(info.param.name); });

TEST(SlidingFPSCounterTest, RateChangesOnlyWhenANewSecondBegins)
{
    auto pClock = std::make_shared<TManualClock>();
    systemsurvey::TSlidingFPSCounter counter(pClock);

    pClock->setMilliseconds(10000);
    counter.countFrame();
    EXPECT_EQ(counter.getCurrentFrameRate(), 0.0);
    EXPECT_EQ(counter.getNewestFrameInterval(), 0);

    for (std::int64_t time = 10020; time <= 10980; time += 20) {
        pClock->setMilliseconds(time);
        counter.countFrame();
    }
    EXPECT_EQ(counter.getCurrentFrameRate(), 0.0) << "still the first second";
    EXPECT_EQ(counter.getNewestFrameInterval(), 20);

    pClock->setMilliseconds(11000);
    counter.countFrame();
    // 51 frames spanning exactly one second.
    EXPECT_DOUBLE_EQ(counter.getCurrentFrameRate(), 50.0);
}

TEST(NextFrameTimestampPredictorTest, PredictsOnTheSessionClockWhileASessionIsAttached)
{
    auto pClientClock = std::make_shared<TManualClock>();
    auto pReplayClock = std::make_shared<TManualClock>();
    pClientClock->setMicroseconds(1000999);
    pReplayClock->setMicroseconds(50000);
    dravo::worldmap::TNextFrameTimestampPredictor predictor(pClientClock);

    EXPECT_EQ(predictor.predict(), 1000) << "no frame measured yet: the clock itself";
    predictor.setAverageFrameDuration(16667);
    EXPECT_EQ(predictor.predict(), 1017);

    predictor.setSessionClock(pReplayClock);
    EXPECT_EQ(predictor.predict(), 66);
    predictor.setSessionClock(nullptr);
    EXPECT_EQ(predictor.predict(), 1017);
}

} // namespace
