#include "BenchmarkStatistics.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Far longer than any event of nothing, even on a loaded machine.
constexpr auto Slow = 50ms;
constexpr double SlowMicroseconds = 50000;

void spin(std::chrono::steady_clock::duration duration)
{
    const auto end = std::chrono::steady_clock::now() + duration;
    while (std::chrono::steady_clock::now() < end) { }
}

// The counters of one run of a benchmark of a fixed number of iterations.
class TCounterCapture : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context &) override { return true; }
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            for (const auto &[name, counter] : run.counters)
                counters[name] = counter.value;
        }
    }

    std::map<std::string, double> counters;
};

std::map<std::string, double> runEvents(
    int iterations, std::function<void(int, dravo::bench::TSingleEventTimes &)> event)
{
    benchmark::ClearRegisteredBenchmarks();
    benchmark::RegisterBenchmark("events", [event](benchmark::State &state) {
        dravo::bench::TSingleEventTimes eventTimes(state);
        int index = 0;
        for (auto _ : eventTimes)
            event(index++, eventTimes);
    })->Iterations(iterations);
    TCounterCapture capture;
    benchmark::RunSpecifiedBenchmarks(&capture);
    benchmark::ClearRegisteredBenchmarks();
    return capture.counters;
}

// A mean over many events hides a slow one; the percentiles of single events
// show it where it is, and leave out what the benchmark paused.
TEST(SingleEventTimesTest, SlowEventsShowInTheirPercentilesAndPausedTimeInNone)
{
    const auto twoSlowOfAHundred = runEvents(100, [](int index, dravo::bench::TSingleEventTimes &) {
        if (index == 10 || index == 60)
            spin(Slow);
    });
    EXPECT_GE(twoSlowOfAHundred.at("event_max_us"), SlowMicroseconds);
    EXPECT_GE(twoSlowOfAHundred.at("event_p99_us"), SlowMicroseconds);
    EXPECT_LT(twoSlowOfAHundred.at("event_p50_us"), SlowMicroseconds);

    const auto onePaused = runEvents(100, [](int index, dravo::bench::TSingleEventTimes &eventTimes) {
        if (index != 30)
            return;
        eventTimes.pauseTiming();
        spin(Slow);
        eventTimes.resumeTiming();
    });
    EXPECT_LT(onePaused.at("event_max_us"), SlowMicroseconds) << "the paused time was counted";
}

} // namespace
