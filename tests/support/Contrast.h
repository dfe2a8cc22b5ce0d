#pragma once

#include <QColor>

#include <algorithm>
#include <cmath>

namespace dravo::test {

// The relative luminance of a colour on a screen, from 0 (black) to 1 (white).
inline double luminance(const QColor &colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
        0.0722 * linear(colour.blueF());
}

// How far two colours stand apart to the eye, from 1:1 (the same) to 21:1
// (black on white); a text wants 3:1 at least against its ground.
inline double contrast(const QColor &a, const QColor &b)
{
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

} // namespace dravo::test
