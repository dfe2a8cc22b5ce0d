#include "shared/imageprovider/TImagestripImageProvider.h"

#include <QColor>

namespace dravo::shared {

TImagestripImageProvider::TImagestripImageProvider(const QImage &strip)
    : TImagestripImageProvider(strip, strip.height())
{
}

TImagestripImageProvider::TImagestripImageProvider(const QImage &strip, int frameWidth)
    : QQuickImageProvider(QQuickImageProvider::Image)
    , m_strip(strip)
    , m_frameSize(frameWidth, strip.height())
{
}

QImage TImagestripImageProvider::requestImage(const QString &id, QSize *size, const QSize &)
{
    bool isIndex = false;
    const qint64 index = id.toUInt(&isIndex);
    const qint64 frameWidth = m_frameSize.width();
    QImage frame;
    if (isIndex && frameWidth > 0 && index * frameWidth + frameWidth <= m_strip.width()) {
        frame =
            m_strip.copy(static_cast<int>(index * frameWidth), 0, m_frameSize.width(), m_frameSize.height());
    } else {
        // At least one pixel, so that a strip that failed to load still shows red.
        frame = QImage(m_frameSize.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        frame.fill(QColor(255, 0, 0));
    }
    if (size)
        *size = frame.size();
    return frame;
}

} // namespace dravo::shared
