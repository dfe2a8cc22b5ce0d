/*
 * Checks when a highlight starts, ends and refuses to end. Each test feeds starts and stops to a
 * timer while a log collects its signals as text, so one list comparison covers number, order and
 * state at once. The first suite lets a short timer run out in the event loop; the last test uses
 * stops alone.
 */
#include "shared/highlighttimer/THighlightTimer.h"

#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

using shared::THighlightTimer;

// Far longer than a test takes, so only start and stop can change the highlight.
constexpr int s_longInterval = 600000;

// Records both signals in one list, so their order can be checked.
class SignalLog {
public:
    explicit SignalLog(THighlightTimer &timer)
    {
        // The signal carries no state, so the log reads the property while the signal is being
        // delivered. An entry "changed:off" therefore proves that the property had already changed
        // when the signal went out.
        QObject::connect(&timer, &THighlightTimer::changed, [this, &timer] {
            entries << (timer.property("highlighted").toBool() ? QStringLiteral("changed:on")
                                                               : QStringLiteral("changed:off"));
        });
        QObject::connect(&timer, &THighlightTimer::timeout, [this](bool isProtected) {
            entries << (isProtected ? QStringLiteral("timeout:protected") : QStringLiteral("timeout"));
        });
    }
    QStringList entries;
};

struct RunOutCase {
    const char *name;
    std::vector<bool> starts;
    QStringList expected;
};

class THighlightTimerRunOutTest : public ::testing::TestWithParam<RunOutCase> { };

TEST_P(THighlightTimerRunOutTest, EndsWithChangedThenTimeout)
{
    const RunOutCase &c = GetParam();
    THighlightTimer timer(10);
    SignalLog log(timer);
    QSignalSpy timeoutSpy(&timer, &THighlightTimer::timeout);
    // No event loop runs between these starts, so the timer cannot run out before the last one.
    for (const bool isProtected : c.starts)
        timer.start(isProtected);
    EXPECT_TRUE(timer.isHighlighted());

    ASSERT_TRUE(timeoutSpy.wait());
    EXPECT_FALSE(timer.isHighlighted());
    EXPECT_EQ(log.entries, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Starts, THighlightTimerRunOutTest,
    ::testing::Values(RunOutCase { "plain", { false }, { "changed:on", "changed:off", "timeout" } },
        RunOutCase { "protected", { true }, { "changed:on", "changed:off", "timeout:protected" } },
        // An unprotected restart keeps the flag of an earlier protected start.
        RunOutCase { "protectedThenPlain", { true, false },
            { "changed:on", "changed:on", "changed:off", "timeout:protected" } }),
    [](const ::testing::TestParamInfo<RunOutCase> &info) { return info.param.name; });

TEST(THighlightTimerTest, ProtectedHighlightOnlyEndsOnForcedStop)
{
    THighlightTimer timer(s_longInterval);
    SignalLog log(timer);
    timer.start(true);
    timer.stop(false);
    EXPECT_TRUE(timer.isHighlighted());
    timer.stop(true);
    EXPECT_FALSE(timer.isHighlighted());
    EXPECT_EQ(log.entries, (QStringList { "changed:on", "changed:off" }));

    // The forced stop cleared the flag: an ordinary stop works again.
    timer.start(false);
    timer.stop(false);
    EXPECT_FALSE(timer.isHighlighted());
    // Two entries from the first start and forced stop, two from this pair.
    EXPECT_EQ(log.entries.size(), 4);
}

} // namespace
