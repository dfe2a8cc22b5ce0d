#include "shared/imageprovider/TOptimized1PixelBorderImageProvider.h"

#include <cstring>

namespace dravo::shared {

namespace {

// One pixel of border on each side and at least one of centre: 1 + 1 + 1. With smaller sides the W
// - 2 and w - 2 regions would be empty.
constexpr int minimumSide = 3;

// Repeats `sourceRect` of `source` 1:1 over `targetRect` of `target`,
// replacing the pixels there. Both images share a format of whole bytes per pixel.
void tile(QImage &target, const QRect &targetRect, const QImage &source, const QRect &sourceRect)
{
    // An empty source would make the remainders below divide by zero.
    if (targetRect.isEmpty() || sourceRect.isEmpty())
        return;
    const int bytesPerPixel = source.depth() / 8;
    for (int y = targetRect.top(); y <= targetRect.bottom(); ++y) {
        // Counting from the target's own top starts each region at its first source row. With
        // target rows from 1 and source rows 1 to 2, rows 1, 2, 3, 4 take 1, 2, 1, 2.
        const int sourceY = sourceRect.top() + (y - targetRect.top()) % sourceRect.height();
        const uchar *sourceLine = source.constScanLine(sourceY);
        uchar *targetLine = target.scanLine(y);
        for (int x = targetRect.left(); x <= targetRect.right(); ++x) {
            const int sourceX = sourceRect.left() + (x - targetRect.left()) % sourceRect.width();
            std::memcpy(targetLine + x * bytesPerPixel, sourceLine + sourceX * bytesPerPixel, bytesPerPixel);
        }
    }
}

QImage opaqueRed(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(255, 0, 0));
    return image;
}

} // namespace

TOptimized1PixelBorderImageProvider::TOptimized1PixelBorderImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

QImage TOptimized1PixelBorderImageProvider::requestImage(
    const QString &id, QSize *size, const QSize &requestedSize)
{
    QSize target = requestedSize;
    // One short side replaces both: a request of 200 x 2 becomes 3 x 3.
    if (target.width() < minimumSide || target.height() < minimumSide)
        target = QSize(minimumSide, minimumSide);

    QImage source(QLatin1Char(':') + id);
    // The red image already has the target size, so it leaves at the early return below and is
    // never tiled.
    if (source.isNull())
        source = opaqueRed(target);

    // A source without a centre has nothing to repeat; QML scales it as it is.
    const bool tileable = source.width() >= minimumSide && source.height() >= minimumSide;
    if (requestedSize.width() <= 0 || requestedSize.height() <= 0 || source.size() == target || !tileable) {
        if (size)
            *size = source.size();
        return source;
    }

    // Pixels are copied byte-wise, which needs whole bytes per pixel.
    if (source.depth() < 8)
        source = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The new image's pixels are uninitialised, so the nine regions below must cover it
    // completely.
    QImage result(target, source.format());
    if (result.isNull()) {
        // Too large to allocate: hand out the source rather than nothing.
        if (size)
            *size = source.size();
        return source;
    }
    // For an indexed format the copied bytes are palette indices, which mean the same colours only
    // with the source's table.
    result.setColorTable(source.colorTable());

    const int w = source.width();
    const int h = source.height();
    const int W = target.width();
    const int H = target.height();
    // Corners, edges and centre meet without overlap. For a 10 x 6 target they cover 4 + 2 * 4 + 2
    // * 8 + 8 * 4 = 60 pixels, which is the whole image.
    tile(result, QRect(0, 0, 1, 1), source, QRect(0, 0, 1, 1));
    tile(result, QRect(0, H - 1, 1, 1), source, QRect(0, h - 1, 1, 1));
    tile(result, QRect(W - 1, 0, 1, 1), source, QRect(w - 1, 0, 1, 1));
    tile(result, QRect(W - 1, H - 1, 1, 1), source, QRect(w - 1, h - 1, 1, 1));
    tile(result, QRect(0, 1, 1, H - 2), source, QRect(0, 1, 1, h - 2));
    tile(result, QRect(W - 1, 1, 1, H - 2), source, QRect(w - 1, 1, 1, h - 2));
    tile(result, QRect(1, 0, W - 2, 1), source, QRect(1, 0, w - 2, 1));
    tile(result, QRect(1, H - 1, W - 2, 1), source, QRect(1, h - 1, w - 2, 1));
    tile(result, QRect(1, 1, W - 2, H - 2), source, QRect(1, 1, w - 2, h - 2));

    if (size)
        *size = result.size();
    return result;
}

} // namespace dravo::shared
