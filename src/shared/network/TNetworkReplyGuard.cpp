#include "shared/network/TNetworkReplyGuard.h"

#include <QTimer>

namespace shared {

TNetworkReplyGuard::TNetworkReplyGuard(QNetworkReply *reply, const TNetworkReplyLimits &limits)
    : QObject(reply)
    , m_pReply(reply)
    , m_limits(limits)
    , m_pTransferTimer(new QTimer(this))
{
    m_pTransferTimer->setSingleShot(true);
    m_pTransferTimer->setInterval(m_limits.transferTimeout);
    connect(m_pTransferTimer, &QTimer::timeout, this, [this] {
        abortFor(QNetworkReply::TimeoutError,
            QStringLiteral("No data transferred for %1 ms").arg(m_limits.transferTimeout.count()));
    });
    connect(reply, &QNetworkReply::downloadProgress, this, &TNetworkReplyGuard::onDownloadProgress);
    connect(reply, &QNetworkReply::uploadProgress, m_pTransferTimer, qOverload<>(&QTimer::start));
    connect(reply, &QNetworkReply::finished, m_pTransferTimer, &QTimer::stop);
    // A small reply can arrive whole before any progress is reported.
    connect(reply, &QNetworkReply::finished, this,
        [this] { onDownloadProgress(m_pReply->bytesAvailable(), -1); });
    if (!reply->isFinished())
        m_pTransferTimer->start();
}

TNetworkReplyGuard *TNetworkReplyGuard::of(const QNetworkReply *reply)
{
    return reply ? reply->findChild<TNetworkReplyGuard *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

QNetworkReply::NetworkError TNetworkReplyGuard::error() const
{
    return m_error != QNetworkReply::NoError ? m_error : m_pReply->error();
}

QString TNetworkReplyGuard::errorString() const
{
    return m_error != QNetworkReply::NoError ? m_errorString : m_pReply->errorString();
}

QByteArray TNetworkReplyGuard::readAll()
{
    return m_error != QNetworkReply::NoError ? QByteArray() : m_pReply->readAll();
}

void TNetworkReplyGuard::onDownloadProgress(qint64 received, qint64 total)
{
    if (received > m_limits.maximumReplySize || total > m_limits.maximumReplySize) {
        abortFor(QNetworkReply::UnknownContentError,
            QStringLiteral("Reply larger than %1 bytes").arg(m_limits.maximumReplySize));
        return;
    }
    if (!m_pReply->isFinished())
        m_pTransferTimer->start();
}

void TNetworkReplyGuard::abortFor(QNetworkReply::NetworkError error, const QString &text)
{
    if (m_error != QNetworkReply::NoError)
        return;
    m_pTransferTimer->stop();
    // Recorded before the abort: the reply signals error and finished from
    // within abort(), and their receivers already ask this guard.
    m_error = error;
    m_errorString = text;
    if (!m_pReply->isFinished())
        m_pReply->abort();
}

} // namespace shared
