#pragma once

#include "AllocationCounter.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace dravo::bench {

// The smallest and largest of a benchmark's repetitions, for ComputeStatistics:
// with the median they give the range of the runs.
inline double smallest(const std::vector<double> &values)
{
    return values.empty() ? 0.0 : *std::min_element(values.begin(), values.end());
}

inline double largest(const std::vector<double> &values)
{
    return values.empty() ? 0.0 : *std::max_element(values.begin(), values.end());
}

// A figure held to a goal, one value an iteration (a ratio against a baseline
// that each iteration measures too, or what a step adds to it): its median
// over the iterations as the counter name, its range as name_min and
// name_max, and the goal as name_goal_at_most, which scripts/bench.sh lists
// at its end.
inline void reportAgainstGoal(
    benchmark::State &state, const std::string &name, std::vector<double> ratios, double goalAtMost)
{
    if (ratios.empty())
        return;
    std::sort(ratios.begin(), ratios.end());
    state.counters[name] = ratios[ratios.size() / 2];
    state.counters[name + "_min"] = ratios.front();
    state.counters[name + "_max"] = ratios.back();
    state.counters[name + "_goal_at_most"] = goalAtMost;
}

// A figure shown beside one held to a goal (the time of what a ratio
// compares): its median over the iterations as the counter name, its range
// as name_min and name_max, and name_beside_goal, by which scripts/bench.sh
// lists it with the figures held to a goal.
inline void reportBesideGoal(benchmark::State &state, const std::string &name, std::vector<double> values)
{
    if (values.empty())
        return;
    std::sort(values.begin(), values.end());
    state.counters[name] = values[values.size() / 2];
    state.counters[name + "_min"] = values.front();
    state.counters[name + "_max"] = values.back();
    state.counters[name + "_beside_goal"] = 1;
}

// The seconds a batch of a step takes, for ratios of two steps timed in turn
// within one iteration, so that both are figures of the same moment.
template<typename Step>
double secondsForBatch(int batch, Step &&step)
{
    const auto begin = std::chrono::steady_clock::now();
    for (int round = 0; round < batch; ++round)
        step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// Times each iteration of a benchmark on its own, one event each (a
// keystroke, a frame, a message), and reports the median, 99th percentile
// and slowest of them as the counters event_p50_us, event_p99_us and
// event_max_us: a mean over many iterations averages a slow single event
// away. Loop over it instead of the state, and pause through it:
//     dravo::bench::TSingleEventTimes eventTimes(state);
//     for (auto _ : eventTimes) { ...; eventTimes.pauseTiming(); ...; eventTimes.resumeTiming(); }
// An event's time includes one read of the clock (some 20 ns).
class TSingleEventTimes {
public:
    explicit TSingleEventTimes(benchmark::State &state)
        : m_State(state)
    {
    }
    ~TSingleEventTimes() { report(); }

    TSingleEventTimes(const TSingleEventTimes &) = delete;
    TSingleEventTimes &operator=(const TSingleEventTimes &) = delete;

    class TIterator {
    public:
        TIterator(benchmark::State::StateIterator state, TSingleEventTimes *pTimes)
            : m_State(state)
            , m_pTimes(pTimes)
        {
        }
        benchmark::State::StateIterator::Value operator*() const { return *m_State; }
        TIterator &operator++()
        {
            ++m_State;
            return *this;
        }
        // Asked before each iteration and once after the last: an event ends
        // and the next begins.
        bool operator!=(const TIterator &end)
        {
            const bool more = m_State != end.m_State;
            m_pTimes->eventBoundary();
            return more;
        }

    private:
        benchmark::State::StateIterator m_State;
        TSingleEventTimes *m_pTimes;
    };

    TIterator begin() { return TIterator(m_State.begin(), this); }
    TIterator end() { return TIterator(m_State.end(), this); }

    // The state's pause and resume, leaving the paused time out of the event.
    void pauseTiming()
    {
        m_PausedAt = Clock::now();
        m_State.PauseTiming();
    }
    void resumeTiming()
    {
        m_State.ResumeTiming();
        m_Paused += Clock::now() - m_PausedAt;
    }

private:
    using Clock = std::chrono::steady_clock;
    // Enough for every iteration of a benchmark of a few microseconds.
    static constexpr std::size_t MostEvents = std::size_t(1) << 20;

    // The next event's clock starts after the record is kept, so that the
    // vector's growth is no event's time.
    void eventBoundary()
    {
        if (m_Started && m_Durations.size() < MostEvents)
            m_Durations.push_back(
                std::chrono::duration<double, std::micro>(Clock::now() - m_EventStart - m_Paused).count());
        m_Started = true;
        m_Paused = Clock::duration::zero();
        m_EventStart = Clock::now();
    }

    void report()
    {
        if (m_Durations.empty())
            return;
        std::sort(m_Durations.begin(), m_Durations.end());
        const auto at = [this](std::size_t percent) {
            return m_Durations[std::min(m_Durations.size() - 1, m_Durations.size() * percent / 100)];
        };
        m_State.counters["event_p50_us"] = at(50);
        m_State.counters["event_p99_us"] = at(99);
        m_State.counters["event_max_us"] = m_Durations.back();
    }

    benchmark::State &m_State;
    std::vector<double> m_Durations;
    bool m_Started = false;
    Clock::time_point m_EventStart;
    Clock::time_point m_PausedAt;
    Clock::duration m_Paused = Clock::duration::zero();
};

// Repeats a benchmark whose single slow events matter (one that loops over
// TSingleEventTimes) and reports only the aggregates: the median of the
// repetitions with their range, for the mean time and for each event
// percentile. BENCHMARK(...)->Apply(dravo::bench::repeatedWithEventPercentiles<15>).
template<int Repetitions>
void repeatedWithEventPercentiles(benchmark::internal::Benchmark *pBenchmark)
{
    pBenchmark->Repetitions(Repetitions)
        ->ComputeStatistics("min", smallest)
        ->ComputeStatistics("max", largest)
        ->ReportAggregatesOnly(true);
}

// The allocations made since allocationCount() gave countBefore, per
// iteration of the benchmark (a program that links AllocationCounter.cpp).
inline benchmark::Counter allocationsPerIteration(std::uint64_t countBefore)
{
    return benchmark::Counter(
        static_cast<double>(allocationCount() - countBefore), benchmark::Counter::kAvgIterations);
}

} // namespace dravo::bench
