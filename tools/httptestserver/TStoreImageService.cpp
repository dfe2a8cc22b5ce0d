/*
 * Encodes images as PNG in memory and registers them as fixed replies on the test server, so a
 * picture is painted once, when it is set, and not per request.
 */
#include "httptestserver/TStoreImageService.h"

#include <QBuffer>

namespace httptest {

QByteArray TStoreImageService::png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void TStoreImageService::servePicture(const QString &key, const std::function<QImage(int edge)> &paint)
{
    // The key "hat.png" becomes /store/13/hat.png, /store/32/hat.png and /store/64/hat.png.
    // Setting the same key again replaces all three.
    for (const int edge : { 13, 32, 64 }) {
        m_Server.setReply(QStringLiteral("/store/%1/%2").arg(edge).arg(key),
            TScriptedReply::bytes(png(paint(edge)), "image/png"));
    }
}

void TStoreImageService::servePicture(const QString &key, const QColor &color)
{
    // The colour can be captured by reference because the painting is over before the call
    // returns.
    servePicture(key, [&color](int edge) {
        QImage square(edge, edge, QImage::Format_ARGB32);
        square.fill(color);
        return square;
    });
}

void TStoreImageService::serveBanner(const QString &name, const QImage &banner)
{
    m_Server.setReply(QStringLiteral("/store/") + name, TScriptedReply::bytes(png(banner), "image/png"));
}

void TStoreImageService::serveBanner(const QString &name, const QSize &size, const QColor &color)
{
    QImage banner(size, QImage::Format_ARGB32);
    banner.fill(color);
    serveBanner(name, banner);
}

} // namespace httptest
