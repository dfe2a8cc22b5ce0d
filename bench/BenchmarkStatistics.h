#pragma once

#include "AllocationCounter.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <vector>

namespace dravo::bench {

// The 99th percentile of a benchmark's repetitions, for ComputeStatistics.
inline double percentile99(const std::vector<double> &values)
{
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    return sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
}

// Repeats a benchmark whose slowest runs matter and reports only the
// aggregates with the 99th percentile among them:
// BENCHMARK(...)->Apply(dravo::bench::repeatedForPercentile99<15>).
template<int Repetitions>
void repeatedForPercentile99(benchmark::internal::Benchmark *pBenchmark)
{
    pBenchmark->Repetitions(Repetitions)->ComputeStatistics("p99", percentile99)->ReportAggregatesOnly(true);
}

// The allocations made since allocationCount() gave countBefore, per
// iteration of the benchmark (a program that links AllocationCounter.cpp).
inline benchmark::Counter allocationsPerIteration(std::uint64_t countBefore)
{
    return benchmark::Counter(
        static_cast<double>(allocationCount() - countBefore), benchmark::Counter::kAvgIterations);
}

} // namespace dravo::bench
