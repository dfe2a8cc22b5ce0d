/*
 * Checks frame pacing from the bare slot arithmetic up to a real window. Most tests use a clock
 * that moves only when the test sets it, so the expected numbers can be worked out by hand. The
 * limiter is fed arrival times directly, while the counter, the predictor and the pacer read the
 * clock they were given. The last test instead measures an animated scene in real time.
 */
#include "client/framepacing/TFramePacer.h"
#include "client/framepacing/TFrameRateLimiter.h"
#include "shared/clock/IClockService.h"
#include "shared/clock/TClockService.h"
#include "support/Eventually.h"
#include "systemsurvey/TSlidingFPSCounter.h"
#include "worldmap/TNextFrameTimestampPredictor.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QQuickView>
#include <QTemporaryDir>
#include <QWindow>

#include <atomic>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

using dravo::client::TFramePacer;
using dravo::client::TFrameRateLimiter;

// The getters all derive from one nanosecond count by integer division, so the units cannot
// disagree. Fractions are cut off: 1000999 us reads as 1000 ms. Time stands still between two
// setter calls, however long the event loop runs.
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
    // Empty means the frame is not held, which the comparison tells apart from a wait of zero.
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
        // The limiter moves by the expected wait, not by the one it returned, so a wrong answer
        // does not shift the later frames. For a late frame this is the arrival itself, which the
        // limiter has to round down: 40000 becomes slot 33332, so a frame at 43332 waits 6666
        // until 49998.
        limiter.moveToSlot(frame.arrival + frame.wait.value_or(0));
    }
}

// The waits follow from whole-number intervals of 1000000 / limit. At 30 a frame at 20000 gets
// slot 53333, and one at 58333 waits 28333 until 86666. The clamped runs show the bounds: 99990 +
// 10 is the interval of limit 10, 4990 + 10 that of limit 200. Limits 0 and 3 both end at 10, so
// the last run waits 99990 and not a fresh 100000.
INSTANTIATE_TEST_SUITE_P(Runs, FrameRateLimiterTest,
    ::testing::Values(
        // 60 per second: slots of 16,666 us from the first paced frame.
        PacingParams {
            "firstFrameIsNotHeldAndOpensTheGrid", { { 1000, 60, std::nullopt }, { 4000, 60, 13666 } } },
        PacingParams { "earlyFrameWaitsForTheRestOfItsSlot",
            { { 0, 60, std::nullopt }, { 3000, 60, 13666 }, { 16666 + 3000, 60, 13666 } } },
        PacingParams { "nearlyDueFrameWaitsLittle", { { 0, 60, std::nullopt }, { 15000, 60, 1666 } } },
        // Late by more than an interval: no wait, and the slot snaps to the last grid point.
        PacingParams { "lateFrameIsNotHeldAndTheGridStays",
            { { 0, 60, std::nullopt }, { 40000, 60, std::nullopt }, { 33332 + 10000, 60, 6666 } } },
        PacingParams { "changedLimitStartsANewGridAndWaitsAWholeInterval",
            { { 0, 60, std::nullopt }, { 20000, 30, 33333 }, { 20000 + 33333 + 5000, 30, 28333 } } },
        // Limits outside the offered range are clamped, never divided by.
        PacingParams { "zeroLimitIsTheSlowestOffered", { { 0, 0, std::nullopt }, { 10, 0, 99990 } } },
        PacingParams { "negativeLimitIsTheSlowestOffered", { { 0, -5, std::nullopt }, { 10, -5, 99990 } } },
        PacingParams {
            "hugeLimitIsTheFastestOffered", { { 0, 100000, std::nullopt }, { 10, 100000, 4990 } } },
        PacingParams { "clampedLimitsThatMeetKeepTheirGrid", { { 0, 0, std::nullopt }, { 10, 3, 99990 } } }),
    [](const ::testing::TestParamInfo<PacingParams> &info) { return std::string(info.param.name); });

TEST(SlidingFPSCounterTest, RateChangesOnlyWhenANewSecondBegins)
{
    auto pClock = std::make_shared<TManualClock>();
    systemsurvey::TSlidingFPSCounter counter(pClock);

    pClock->setMilliseconds(10000);
    counter.countFrame();
    EXPECT_EQ(counter.getCurrentFrameRate(), 0.0);
    EXPECT_EQ(counter.getNewestFrameInterval(), 0);

    // These are 49 frames, 20 ms apart, stopping short of 11000 so that the second that began at
    // 10000 is not over.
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
    // The duration is in microseconds and is added before the cut to milliseconds: 1000999 + 16667
    // = 1017666 us gives 1017. Cutting both first would give 1000 + 16 = 1016.
    predictor.setAverageFrameDuration(16667);
    EXPECT_EQ(predictor.predict(), 1017);

    predictor.setSessionClock(pReplayClock);
    // 50000 + 16667 = 66667 us. The measured duration stays in use when the clock changes.
    EXPECT_EQ(predictor.predict(), 66);
    predictor.setSessionClock(nullptr);
    EXPECT_EQ(predictor.predict(), 1017);
}

class TUpdateCountingWindow : public QWindow {
public:
    int m_updates = 0;

protected:
    bool event(QEvent *pEvent) override
    {
        m_updates += pEvent->type() == QEvent::UpdateRequest;
        return QWindow::event(pEvent);
    }
};

void requestUpdate(QWindow &window)
{
    // sendEvent delivers before it returns, so the caller can check the count on the next line,
    // and the event can live on the stack.
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window, &request);
}

TEST(FramePacerTest, RequestsBeforeTheirSlotAreHeldAndHandedOnWhenItComes)
{
    auto pClock = std::make_shared<TManualClock>();
    std::optional<int> limit = 10;
    TUpdateCountingWindow window;
    // The lambda reads the test's variable by reference, so each later change of limit reaches the
    // same pacer. The limit and the window are declared first and so outlive it.
    TFramePacer pacer(&window, pClock, [&limit] { return limit; });

    requestUpdate(window);
    EXPECT_EQ(window.m_updates, 1) << "the first frame is drawn at once: no frame came before it";
    requestUpdate(window);
    requestUpdate(window);
    EXPECT_EQ(window.m_updates, 1) << "the next slot is at 100 ms; a second request joins the held one";
    pClock->setMilliseconds(100);
    EXPECT_EVENTUALLY(window.m_updates == 2);
    // Longer than one interval of 100 ms, so a second delivery would have time to appear.
    QTest::qWait(150);
    EXPECT_EQ(window.m_updates, 2) << "the held request is handed on once";

    pClock->setMilliseconds(150);
    requestUpdate(window);
    EXPECT_EQ(window.m_updates, 2) << "the next slot is at 200 ms";
    pClock->setMilliseconds(200);
    EXPECT_EVENTUALLY(window.m_updates == 3);

    pClock->setMilliseconds(450);
    requestUpdate(window);
    EXPECT_EQ(window.m_updates, 4) << "a request after its slot passes at once";

    // 20 per second is an interval of 50 ms, counted from the frame at 450 ms, so the next one is
    // due at 500 ms.
    limit = 20;
    requestUpdate(window);
    EXPECT_EQ(window.m_updates, 4) << "a changed limit holds the frame for one interval of its own";
    pClock->setMilliseconds(500);
    EXPECT_EVENTUALLY(window.m_updates == 5);

    limit.reset();
    requestUpdate(window);
    EXPECT_EQ(window.m_updates, 6) << "without a limit nothing is held";
}

// Whatever in a scene asks for frames, here an animation that never ends, the
// window draws no more than the limit. A slow machine draws fewer.
TEST(FramePacerTest, AnAnimatedSceneSwapsNoMoreFramesThanTheLimit)
{
    QTemporaryDir directory;
    QFile scene(directory.filePath(QStringLiteral("Spinning.qml")));
    ASSERT_TRUE(scene.open(QIODevice::WriteOnly));
    scene.write("import QtQuick 2.15\n"
                "Rectangle { width: 64; height: 64; color: \"black\"\n"
                "  Rectangle { width: 32; height: 32; color: \"white\"\n"
                "    RotationAnimation on rotation { from: 0; to: 360; duration: 500; loops: "
                "Animation.Infinite } } }\n");
    scene.close();
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    QQuickView view;
    view.setSource(QUrl::fromLocalFile(scene.fileName()));
    ASSERT_EQ(view.status(), QQuickView::Ready);
    constexpr int Limit = 20;
    TFramePacer pacer(&view, std::make_shared<shared::TClockService>(0), [] { return Limit; });
    // The direct connection runs the lambda in the thread that emits the signal, which can be a
    // render thread, hence the atomic.
    std::atomic<int> frames { 0 };
    QObject::connect(
        &view, &QQuickWindow::frameSwapped, &view, [&frames] { ++frames; }, Qt::DirectConnection);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    // Frames drawn until the window was exposed are left out of the measurement.
    frames = 0;
    QElapsedTimer elapsed;
    elapsed.start();
    QTest::qWait(1500);
    const double seconds = elapsed.elapsed() / 1000.0;
    EXPECT_GT(frames.load(), 0);
    // Five percent and one frame of slack: 1.5 s at 20 per second give 31.5, cut to 31, plus 1, so
    // 32 frames at most.
    EXPECT_LE(frames.load(), static_cast<int>(Limit * seconds * 1.05) + 1)
        << frames.load() << " frames in " << seconds << " s";
}

} // namespace
