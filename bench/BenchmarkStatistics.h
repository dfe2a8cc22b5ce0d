#pragma once

#include <algorithm>
#include <vector>

namespace dravo::bench {

// The 99th percentile of a benchmark's repetitions, for ComputeStatistics.
inline double percentile99(const std::vector<double> &values)
{
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    return sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
}

} // namespace dravo::bench
