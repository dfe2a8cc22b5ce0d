#pragma once

#include <QImage>
#include <QQuickImageProvider>
#include <QSize>

namespace dravo::shared {

// Serves single frames of an image strip by index ("image://vip-icons/3").
class TImagestripImageProvider : public QQuickImageProvider {
public:
    // Square frames as high as the strip.
    explicit TImagestripImageProvider(const QImage &strip);
    // Frames `frameWidth` wide and as high as the strip.
    TImagestripImageProvider(const QImage &strip, int frameWidth);

    // An id that is no frame index inside the strip gives an opaque red frame.
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

private:
    QImage m_strip;
    QSize m_frameSize;
};

} // namespace dravo::shared
