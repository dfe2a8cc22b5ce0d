#include "httptestserver/TStoreImageService.h"

#include <QBuffer>
#include <QImage>

namespace httptest {

QByteArray TStoreImageService::png(const QSize &size, const QColor &color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void TStoreImageService::servePicture(const QString &key, const QColor &color)
{
    for (const int edge : { 13, 32, 64 }) {
        m_Server.setReply(QStringLiteral("/store/%1/%2").arg(edge).arg(key),
            TScriptedReply::bytes(png(QSize(edge, edge), color), "image/png"));
    }
}

void TStoreImageService::serveBanner(const QString &name, const QSize &size, const QColor &color)
{
    m_Server.setReply(QStringLiteral("/store/") + name, TScriptedReply::bytes(png(size, color), "image/png"));
}

} // namespace httptest
