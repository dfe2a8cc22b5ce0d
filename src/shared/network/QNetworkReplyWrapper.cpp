#include "shared/network/QNetworkReplyWrapper.h"

#include "shared/network/TNetworkReplyGuard.h"

namespace shared {

QNetworkReplyWrapper::QNetworkReplyWrapper(QNetworkReply *reply, const TNetworkReplyLimits &limits)
    : QObject(reply)
    , m_pReply(reply)
    // Made before the connections below, so that its checks run before the
    // reply's outcome is passed on.
    , m_pGuard(new TNetworkReplyGuard(reply, limits))
{
    connect(reply, &QNetworkReply::errorOccurred, this, [this] { emit error(error()); });
    connect(reply, &QNetworkReply::finished, this, &QNetworkReplyWrapper::finished);
    connect(reply, &QNetworkReply::downloadProgress, this,
        [this](qint64 received, qint64) { emit progress(received); });
}

QNetworkReply::NetworkError QNetworkReplyWrapper::error() const
{
    return m_pGuard->error();
}

QString QNetworkReplyWrapper::errorString() const
{
    return m_pGuard->errorString();
}

QByteArray QNetworkReplyWrapper::readAll()
{
    return m_pGuard->readAll();
}

QUrl QNetworkReplyWrapper::requestUrl() const
{
    return m_pReply->request().url();
}

void QNetworkReplyWrapper::deleteReplyLater()
{
    m_pReply->deleteLater();
}

} // namespace shared
