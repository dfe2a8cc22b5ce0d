#pragma once

#include <QImage>
#include <QQuickImageProvider>
#include <QSize>
#include <QString>

#include <memory>
#include <mutex>

namespace dravo::shared {

// Serves single frames of an image strip by index ("image://vip-icons/3").
class TImagestripImageProvider : public QQuickImageProvider {
public:
    // Square frames as high as the strip.
    explicit TImagestripImageProvider(const QImage &strip);
    // Frames `frameWidth` wide and as high as the strip.
    TImagestripImageProvider(const QImage &strip, int frameWidth);

    // The strip of an image file: its size read on the first request or
    // count, its pixels on the first request (from any thread that asks), so
    // that registering many strips reads nothing. A frame width of 0 makes
    // square frames.
    static std::unique_ptr<TImagestripImageProvider> fromFile(const QString &path, int frameWidth);

    // Whole frames in the strip.
    int frameCount() const;

    // An id that is no frame index inside the strip gives an opaque red frame.
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

private:
    TImagestripImageProvider(const QString &path, int frameWidth);

    // Reads a file's size once and sizes the frames from it.
    void measure() const;
    // Decodes a file's strip once.
    const QImage &strip() const;

    QString m_path;
    mutable std::once_flag m_measureOnce;
    mutable std::once_flag m_decodeOnce;
    mutable QImage m_strip;
    mutable int m_stripWidth;
    mutable QSize m_frameSize;
};

} // namespace dravo::shared
