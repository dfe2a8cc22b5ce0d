#pragma once

#include "config/characterconfiguration/ICharacterConfigurationBase.h"
#include "shared/valuetypes/TimeTypes.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

// The arithmetic every analyser shares: the linear weights of its rates, the
// per-second histories that move with the clock, and sums that stick at the
// largest value instead of wrapping, since counts and prices come from the
// server and may be as large as their fields allow.
namespace dravo::cyclopedia::analytics {

// The newest 15 values, and the newest 900, weighted linearly: the i-th of n
// (oldest first) weighs 2i/(n(n+1)), so the weights add up to 1.
const std::vector<double> &recentWeights();
const std::vector<double> &sessionWeights();

constexpr std::size_t GraphPoints = 60;
using TGraph = std::array<double, GraphPoints>;

// An hour and a quarter of seconds: the session graph's oldest window ends an
// hour back and reaches 15 minutes further.
constexpr std::size_t StoredSeconds = 4500;
// How often the per-second sums and the graphs of the last seconds (4 s
// apart) or of the session (a minute apart) are worked out again.
constexpr ::shared::TMilliseconds DataInterval = 401;
constexpr ::shared::TMilliseconds RecentGraphInterval = 4000;
constexpr ::shared::TMilliseconds SessionGraphInterval = 30000;
constexpr std::size_t RecentGraphStep = 4;
constexpr std::size_t SessionGraphStep = 60;
// The range of a stored rate target.
constexpr double MinimumGaugeTarget = 0.1;
constexpr double MaximumGaugeTarget = 999999999.9;
constexpr double DefaultGaugeTarget = 100.0;

inline std::uint64_t saturatingAdd(std::uint64_t left, std::uint64_t right)
{
    const std::uint64_t sum = left + right;
    return sum < left ? std::numeric_limits<std::uint64_t>::max() : sum;
}

inline std::uint64_t saturatingMultiply(std::uint64_t left, std::uint64_t right)
{
    if (left != 0 && right > std::numeric_limits<std::uint64_t>::max() / left)
        return std::numeric_limits<std::uint64_t>::max();
    return left * right;
}

inline std::int64_t saturatingAdd(std::int64_t left, std::int64_t right)
{
    if (right > 0 && left > std::numeric_limits<std::int64_t>::max() - right)
        return std::numeric_limits<std::int64_t>::max();
    if (right < 0 && left < std::numeric_limits<std::int64_t>::min() - right)
        return std::numeric_limits<std::int64_t>::min();
    return left + right;
}

inline std::int64_t saturatingSubtract(std::int64_t left, std::int64_t right)
{
    if (right == std::numeric_limits<std::int64_t>::min())
        return left >= 0 ? std::numeric_limits<std::int64_t>::max() : left - right;
    return saturatingAdd(left, -right);
}

// Whole seconds of the clock between two readings.
inline std::int64_t elapsedSeconds(::shared::TMilliseconds from, ::shared::TMilliseconds to)
{
    return to / 1000 - from / 1000;
}

// Moves a history of seconds (oldest first) on by `elapsed` seconds: the
// oldest fall out and empty seconds follow the newest. A gap longer than the
// history empties it.
template<typename TSecond>
void advanceSeconds(std::vector<TSecond> &seconds, std::int64_t elapsed)
{
    if (elapsed <= 0)
        return;
    if (static_cast<std::uint64_t>(elapsed) >= seconds.size()) {
        std::fill(seconds.begin(), seconds.end(), TSecond {});
        return;
    }
    const auto shift = static_cast<std::ptrdiff_t>(elapsed);
    std::move(seconds.begin() + shift, seconds.end(), seconds.begin());
    std::fill(seconds.end() - shift, seconds.end(), TSecond {});
}

// The weighted sum of the window of seconds that ends `before` seconds ahead
// of the newest one, its first weight on its oldest second; 0 when the window
// would reach past the oldest stored second.
template<typename TSecond, typename TValueOf>
double weightedWindow(const std::vector<TSecond> &seconds, const std::vector<double> &weights,
    std::size_t before, TValueOf valueOf)
{
    if (weights.size() + before > seconds.size())
        return 0.0;
    const std::size_t first = seconds.size() - before - weights.size();
    double sum = 0.0;
    for (std::size_t k = 0; k < weights.size(); ++k)
        sum += weights[k] * static_cast<double>(valueOf(seconds[first + k]));
    return sum;
}

// Sixty weighted windows, `step` seconds apart, the last ending at the newest second.
template<typename TSecond, typename TValueOf>
TGraph weightedGraph(const std::vector<TSecond> &seconds, const std::vector<double> &weights,
    std::size_t step, TValueOf valueOf)
{
    TGraph graph {};
    for (std::size_t j = 0; j < GraphPoints; ++j)
        graph[j] = weightedWindow(seconds, weights, (GraphPoints - 1 - j) * step, valueOf);
    return graph;
}

// Stores a setting of the analysers and, when it really changed, tells the
// character configuration to save it.
template<typename TValue>
bool changeSetting(config::ICharacterConfigurationBase &part, TValue &member, TValue value)
{
    if (member == value)
        return false;
    member = value;
    emit part.configurationChangedFromUserInput();
    return true;
}

// Scales an axis to the largest value: grown when a value passes it, shrunk
// when it stands more than 40 % above, then set 20 % above the largest value,
// rounded up and at least 1.
void fitAxisMaximum(double largestValue, double &axisMaximum);

} // namespace dravo::cyclopedia::analytics
