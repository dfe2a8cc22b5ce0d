#include "httptestserver/TStoreImageService.h"

#include <QBuffer>
#include <QImage>

#include <algorithm>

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

void TStoreImageService::servePictures(const QStringList &keys)
{
    for (int index = 0; index < keys.size(); ++index)
        servePicture(keys.at(index), QColor::fromHsv(index * 360 / std::max(1, int(keys.size())), 160, 220));
}

void TStoreImageService::serveBanner(const QString &name, const QSize &size, const QColor &color)
{
    m_Server.setReply(QStringLiteral("/store/") + name, TScriptedReply::bytes(png(size, color), "image/png"));
}

} // namespace httptest
