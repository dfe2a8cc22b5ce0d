#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <QTemporaryDir>

namespace dravo::testing {

// A 7 x 5 picture whose pixels all differ, written where a stretched image can
// read it. Odd sides keep every target pixel's centre off the picture's pixel
// edges, so each target pixel shows one picture pixel whatever the rounding.
class TStretchedPicture {
public:
    explicit TStretchedPicture(bool translucent = false)
        : m_Image(7, 5, QImage::Format_ARGB32)
    {
        for (int y = 0; y < m_Image.height(); ++y)
            for (int x = 0; x < m_Image.width(); ++x)
                m_Image.setPixelColor(x, y, QColor(30 * x, 50 * y, 200, translucent && x % 2 ? 128 : 255));
        if (!translucent)
            m_Image = m_Image.convertToFormat(QImage::Format_RGB32);
        m_Image.save(path());
    }

    QString path() const { return m_Dir.filePath(QStringLiteral("picture.png")); }
    QString url() const { return QStringLiteral("file://") + path(); }
    const QImage &image() const { return m_Image; }

    // The picture's pixel that a stretch over `target` shows at `point`.
    QColor at(const QRect &target, const QPoint &point) const
    {
        const QPointF inTarget = QPointF(point - target.topLeft()) + QPointF(0.5, 0.5);
        return m_Image.pixelColor(int(inTarget.x() * m_Image.width() / target.width()),
            int(inTarget.y() * m_Image.height() / target.height()));
    }

private:
    QTemporaryDir m_Dir;
    QImage m_Image;
};

} // namespace dravo::testing
