/*
 * Builds the shared weight tables once, on first use, and fits graph axes to their data.
 */
#include "cyclopedia/analytics/AnalyticsArithmetic.h"

#include <cmath>

namespace dravo::cyclopedia::analytics {

namespace {

std::vector<double> linearWeights(std::size_t count)
{
    std::vector<double> weights(count);
    // The sum 1 to n is n(n+1)/2, hence the factor 2 below: three weights are 1/6, 1/3 and 1/2.
    const double total = static_cast<double>(count) * static_cast<double>(count + 1);
    for (std::size_t i = 0; i < count; ++i)
        weights[i] = 2.0 * static_cast<double>(i + 1) / total;
    return weights;
}

} // namespace

const std::vector<double> &recentWeights()
{
    static const std::vector<double> weights = linearWeights(15);
    return weights;
}

const std::vector<double> &sessionWeights()
{
    static const std::vector<double> weights = linearWeights(900);
    return weights;
}

void fitAxisMaximum(double largestValue, double &axisMaximum)
{
    const double largest = std::max(largestValue, 0.0);
    // With a largest value of 100, an axis at 130 stays, while 150 or 90 becomes 120.
    if (largest <= axisMaximum && axisMaximum <= 1.4 * largest)
        return;
    axisMaximum = std::max(std::ceil(1.2 * largest), 1.0);
}

} // namespace dravo::cyclopedia::analytics
