#include "shared/imageprovider/TImagestripImageProvider.h"

#include <QColor>
#include <QImageReader>

namespace dravo::shared {

TImagestripImageProvider::TImagestripImageProvider(const QImage &strip)
    : TImagestripImageProvider(strip, strip.height())
{
}

TImagestripImageProvider::TImagestripImageProvider(const QImage &strip, int frameWidth)
    : QQuickImageProvider(QQuickImageProvider::Image)
    , m_strip(strip)
    , m_stripWidth(strip.width())
    , m_frameSize(frameWidth, strip.height())
{
}

TImagestripImageProvider::TImagestripImageProvider(const QString &path, int frameWidth)
    : QQuickImageProvider(QQuickImageProvider::Image)
    , m_path(path)
    , m_stripWidth(0)
    , m_frameSize(frameWidth, 0)
{
}

std::unique_ptr<TImagestripImageProvider> TImagestripImageProvider::fromFile(
    const QString &path, int frameWidth)
{
    return std::unique_ptr<TImagestripImageProvider>(new TImagestripImageProvider(path, frameWidth));
}

int TImagestripImageProvider::frameCount() const
{
    measure();
    return m_frameSize.width() > 0 ? m_stripWidth / m_frameSize.width() : 0;
}

void TImagestripImageProvider::measure() const
{
    std::call_once(m_measureOnce, [this] {
        if (m_path.isEmpty())
            return;
        // A file that cannot be read is an empty strip, as its null image would be.
        const QSize stripSize = QImageReader(m_path).size().expandedTo(QSize(0, 0));
        m_stripWidth = stripSize.width();
        m_frameSize =
            QSize(m_frameSize.width() == 0 ? stripSize.height() : m_frameSize.width(), stripSize.height());
    });
}

const QImage &TImagestripImageProvider::strip() const
{
    std::call_once(m_decodeOnce, [this] {
        measure();
        if (!m_path.isEmpty())
            m_strip = QImage(m_path);
    });
    return m_strip;
}

QImage TImagestripImageProvider::requestImage(const QString &id, QSize *size, const QSize &)
{
    // Bounded by the decoded strip, in case the file's pixels do not fill the size it claims.
    const QImage &pixels = strip();
    bool isIndex = false;
    const qint64 index = id.toUInt(&isIndex);
    const qint64 frameWidth = m_frameSize.width();
    QImage frame;
    if (isIndex && frameWidth > 0 && index * frameWidth + frameWidth <= pixels.width()) {
        frame =
            pixels.copy(static_cast<int>(index * frameWidth), 0, m_frameSize.width(), m_frameSize.height());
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
