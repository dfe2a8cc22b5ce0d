#pragma once

#include <QQuickImageProvider>

namespace dravo::shared {

// Serves "image://optimized1pixelborderimage/<resource path>": the resource
// image, read as a nine-slice image with one-pixel borders, tiled out to the
// requested size. QML then draws one image instead of a nine-part border
// image, with a tenth of the vertices.
class TOptimized1PixelBorderImageProvider : public QQuickImageProvider {
public:
    TOptimized1PixelBorderImageProvider();

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};

} // namespace dravo::shared
