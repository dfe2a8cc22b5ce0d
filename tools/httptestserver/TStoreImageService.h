#pragma once

#include "httptestserver/THttpTestServer.h"

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <QUrl>

#include <functional>

namespace httptest {

// The stand-in of the store's image service: it serves the pictures it is
// given, or squares (a strip, for a banner) of one colour, below
// /store/<edge>/<key> in the three edges the store asks for, and a banner
// right below /store.
class TStoreImageService {
public:
    bool start() { return m_Server.start(); }
    QUrl baseUrl() const { return m_Server.url(QStringLiteral("/store")); }
    THttpTestServer &server() { return m_Server; }

    // The picture drawn for each edge.
    void servePicture(const QString &key, const std::function<QImage(int edge)> &paint);
    void servePicture(const QString &key, const QColor &color);
    void serveBanner(const QString &name, const QImage &banner);
    void serveBanner(const QString &name, const QSize &size, const QColor &color);

private:
    static QByteArray png(const QImage &image);

    THttpTestServer m_Server;
};

} // namespace httptest
