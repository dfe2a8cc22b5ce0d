#pragma once

#include "httptestserver/THttpTestServer.h"

#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace httptest {

// The stand-in of the store's image service: every picture it serves is a
// square (or, for a banner, a strip) of one colour it makes itself, below
// /store/<edge>/<key> in the three edges the store asks for, and a banner
// right below /store.
class TStoreImageService {
public:
    bool start() { return m_Server.start(); }
    QUrl baseUrl() const { return m_Server.url(QStringLiteral("/store")); }
    THttpTestServer &server() { return m_Server; }

    void servePicture(const QString &key, const QColor &color);
    // Each picture in a colour of its own, spread round the colour wheel.
    void servePictures(const QStringList &keys);
    void serveBanner(const QString &name, const QSize &size, const QColor &color);

    static QByteArray png(const QSize &size, const QColor &color);

private:
    THttpTestServer m_Server;
};

} // namespace httptest
