#pragma once

#include <QString>
#include <QVariantList>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>

// The texts and graph points the analytics widgets share.
namespace dravo::cyclopedia::analyticsview {

// A rate rounded up to whole units, in its length variants; saturates at
// the largest 32-bit count and shows 0 for anything not above 0.
QString formatRoundedUpWithLengthVariants(double value);
// A rate rounded up to a whole count, as the widgets write per-second values.
std::uint32_t roundedUpCount(double value);
// Truncated toward zero and held within 0 and the largest 64-bit count.
std::uint64_t truncatedAmount(double value);
// 100 x fraction with one decimal ("33.3").
QString formatPercentage(double fraction);

// One QVector2D per value, x = (i - n) x step and y the value, the newest last.
QVariantList graphPoints(const double *pValues, std::size_t count, double step);

// Whether the entered text is a whole decimal number; its value then.
bool parseInt(const QString &text, int &value);

} // namespace dravo::cyclopedia::analyticsview
