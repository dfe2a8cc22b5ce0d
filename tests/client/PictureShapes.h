#pragma once

// How far two pictures of the window show one shape, for tests that tell
// whether the player may take one picture for another.
#include <QColor>
#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

namespace clienttest {

// Where a slot's picture shows its object: the pixels that stand out
// from the slot's own background, its most common colour.
inline std::vector<bool> objectMask(const QImage &picture)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            ++counts[picture.pixel(x, y)];
    }
    const QColor background =
        QColor::fromRgb(std::max_element(counts.begin(), counts.end(), [](const auto &a, const auto &b) {
            return a.second < b.second;
        })->first);
    std::vector<bool> mask;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor colour = picture.pixelColor(x, y);
            mask.push_back(std::abs(colour.red() - background.red()) +
                    std::abs(colour.green() - background.green()) +
                    std::abs(colour.blue() - background.blue()) >
                60);
        }
    }
    return mask;
}

// How far two pictures of one size show one shape: the overlap of their
// objects over their union, at the best of the shifts by a pixel that
// the slots' different borders may cause.
inline double shapeOverlap(const QImage &first, const QImage &second)
{
    const std::vector<bool> a = objectMask(first);
    const std::vector<bool> b = objectMask(second);
    const int width = first.width();
    const int height = first.height();
    double best = 0.0;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            int both = 0;
            int either = 0;
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    const int sx = x + dx;
                    const int sy = y + dy;
                    const bool inB = sx >= 0 && sy >= 0 && sx < width && sy < height && b[sy * width + sx];
                    both += a[y * width + x] && inB;
                    either += a[y * width + x] || inB;
                }
            }
            if (either > 0)
                best = std::max(best, static_cast<double>(both) / either);
        }
    }
    return best;
}

} // namespace clienttest
