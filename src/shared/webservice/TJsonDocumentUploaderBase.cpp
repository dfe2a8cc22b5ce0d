#include "shared/webservice/TJsonDocumentUploaderBase.h"

#include "shared/webservice/TJsonDocumentHttpPostSender.h"

#include <QJsonObject>
#include <QJsonParseError>

namespace shared {

TJsonDocumentUploaderBase::TJsonDocumentUploaderBase(
    std::shared_ptr<TJsonDocumentHttpPostSender> sender, QObject *parent)
    : QObject(parent)
    , m_pSender(std::move(sender))
{
    if (!m_pSender)
        return;
    connect(m_pSender.get(), &TJsonDocumentHttpPostSender::finished, this,
        &TJsonDocumentUploaderBase::onFinished);
    connect(m_pSender.get(), &TJsonDocumentHttpPostSender::authenticationRequired, this,
        &TJsonDocumentUploaderBase::authenticationRequired);
}

TJsonDocumentUploaderBase::~TJsonDocumentUploaderBase() = default;

void TJsonDocumentUploaderBase::upload(const QUrl &url, const QJsonDocument &document)
{
    if (!m_pSender)
        throw std::logic_error("m_pSender was not initialized yet");
    m_pSender->post(url, document);
}

void TJsonDocumentUploaderBase::onFinished(QNetworkReply::NetworkError NetworkErrorCode,
    const QString &NetworkErrorString, const QByteArray &ReplyFromServer)
{
    m_errorMessage.clear();
    m_errorCode = 0;

    if (NetworkErrorCode != QNetworkReply::NoError) {
        m_errorMessage = NetworkErrorString;
        emit finished(false, QJsonDocument());
        return;
    }

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(ReplyFromServer, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        m_errorMessage = parseError.errorString();
        m_errorCode = ReplyNotJsonErrorCode;
        emit finished(false, QJsonDocument());
        return;
    }

    // Callers check their own members: an object without "errorCode", and an
    // array, are successes.
    const QJsonObject reply = document.object();
    const int serviceErrorCode = reply.value(QStringLiteral("errorCode")).toInt(0);
    if (serviceErrorCode != 0) {
        m_errorCode = serviceErrorCode;
        m_errorMessage = reply.value(QStringLiteral("errorMessage")).toString();
    }
    emit finished(serviceErrorCode == 0, document);
}

} // namespace shared
