#include "shared/webservice/TJsonDocumentHttpPostSender.h"

#include "shared/network/TNetworkReplyGuard.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>

namespace shared {

TJsonDocumentHttpPostSender::TJsonDocumentHttpPostSender(QObject *parent)
    : QObject(parent)
{
}

TJsonDocumentHttpPostSender::~TJsonDocumentHttpPostSender() = default;

void TJsonDocumentHttpPostSender::setReplyLimits(const TNetworkReplyLimits &limits)
{
    m_limits = limits;
}

void TJsonDocumentHttpPostSender::post(const QUrl &url, const QJsonDocument &document)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setHeader(
        QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"metadata\""));
    QNetworkReply *reply = manager().post(request, document.toJson(QJsonDocument::Compact));
    new TNetworkReplyGuard(reply, m_limits);
}

QNetworkAccessManager &TJsonDocumentHttpPostSender::manager()
{
    // Made on the first post: senders are set up at start, and the first
    // manager of a process starts Qt's network configuration.
    if (!m_pManager) {
        m_pManager = std::make_shared<QNetworkAccessManager>();
        connect(m_pManager.get(), &QNetworkAccessManager::finished, this,
            &TJsonDocumentHttpPostSender::onFinished);
        connect(m_pManager.get(), &QNetworkAccessManager::authenticationRequired, this,
            &TJsonDocumentHttpPostSender::authenticationRequired);
    }
    return *m_pManager;
}

void TJsonDocumentHttpPostSender::onFinished(QNetworkReply *reply)
{
    if (!reply)
        return;
    TNetworkReplyGuard *guard = TNetworkReplyGuard::of(reply);
    // Replies of post() carry their guard; one handed in from elsewhere gets
    // a guard that only reads its outcome.
    if (!guard)
        guard = new TNetworkReplyGuard(reply, m_limits);
    const QByteArray body = guard->readAll();
    const QNetworkReply::NetworkError code = guard->error();
    const QString text = guard->errorString();
    emit finished(code, text, body);
    reply->deleteLater();
}

} // namespace shared
