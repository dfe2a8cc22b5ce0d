/*
 * Converts the analysers' floating-point values into counts, texts and graph points. Values are
 * limited before they are cast, because converting a double that does not fit the integer type is
 * undefined behaviour.
 */
#include "cyclopedia/view/analytics/AnalyticsFormatting.h"

#include "shared/textformatting/NumberFormatting.h"

#include <QDateTime>
#include <QLocale>
#include <QVector2D>

#include <algorithm>
#include <cmath>
#include <limits>

namespace dravo::cyclopedia::analyticsview {

std::uint32_t roundedUpCount(double value)
{
    // Written as a negation so that NaN, which fails every comparison, also gives 0. Above that,
    // 0.2 becomes 1.
    if (!(value > 0.0))
        return 0;
    const double rounded = std::ceil(value);
    if (rounded >= static_cast<double>(std::numeric_limits<std::uint32_t>::max()))
        return std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(rounded);
}

QString formatRoundedUpWithLengthVariants(double value)
{
    return shared::formatLargeNumberWithLengthVariants(roundedUpCount(value));
}

std::uint64_t truncatedAmount(double value)
{
    if (!(value > 0.0))
        return 0;
    // 2^64 as a double; anything at or above it does not fit.
    if (value >= 18446744073709551616.0)
        return std::numeric_limits<std::uint64_t>::max();
    return static_cast<std::uint64_t>(value);
}

QString formatPercentage(double fraction)
{
    return QString::number(100.0 * fraction, 'f', 1);
}

QVariantList graphPoints(const double *pValues, std::size_t count, double step)
{
    QVariantList points;
    points.reserve(static_cast<int>(count));
    const auto n = static_cast<double>(count);
    // With three values and a step of 1, x runs -3, -2, -1, so the newest point lies one step left
    // of zero. The subtraction is done in double, as unsigned i - count would wrap around.
    for (std::size_t i = 0; i < count; ++i) {
        points.append(QVariant::fromValue(QVector2D(
            static_cast<float>((static_cast<double>(i) - n) * step), static_cast<float>(pValues[i]))));
    }
    return points;
}

bool parseInt(const QString &text, int &value)
{
    bool ok = false;
    const int parsed = text.toInt(&ok, 10);
    // On failure, such as empty text or a number beyond int, the caller's value stays untouched.
    if (ok)
        value = parsed;
    return ok;
}

} // namespace dravo::cyclopedia::analyticsview
