/*
 * Hands a JSON document to the sender and turns the raw outcome into one finished signal plus an
 * error text and code. The sender's signal enters at onFinished, readReply parses the body in
 * place or on the pool, and takeReply judges the result. takeReply sets the error members before
 * it emits, so a directly connected slot already finds the values of the reply it is told about.
 */
#include "shared/webservice/TJsonDocumentUploaderBase.h"

#include "shared/qtconnection/WorkOnPool.h"
#include "shared/webservice/TJsonDocumentHttpPostSender.h"

#include <QJsonObject>
#include <QJsonParseError>

namespace shared {

TJsonDocumentUploaderBase::TJsonDocumentUploaderBase(
    std::shared_ptr<TJsonDocumentHttpPostSender> sender, QObject *parent)
    : QObject(parent)
    , m_pSender(std::move(sender))
{
    // An object without a sender can be made, but its upload throws std::logic_error.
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

// What a reply's bytes were read as.
struct TJsonDocumentUploaderBase::TReadReply {
    QNetworkReply::NetworkError networkError = QNetworkReply::NoError;
    QJsonDocument document;
    QJsonParseError parseError { 0, QJsonParseError::NoError };
};

void TJsonDocumentUploaderBase::readRepliesOn(std::shared_ptr<QThreadPool> pPool)
{
    m_pReplyReadingPool = std::move(pPool);
}

// Static and free of member access, so it can run on a pool thread while the object is in use on
// its own.
TJsonDocumentUploaderBase::TReadReply TJsonDocumentUploaderBase::readReply(
    QNetworkReply::NetworkError NetworkErrorCode, const QByteArray &ReplyFromServer)
{
    TReadReply read;
    read.networkError = NetworkErrorCode;
    // After a network error the body is not parsed and parseError stays NoError, which is why
    // takeReply has to look at networkError first.
    if (NetworkErrorCode == QNetworkReply::NoError)
        read.document = QJsonDocument::fromJson(ReplyFromServer, &read.parseError);
    return read;
}

void TJsonDocumentUploaderBase::onFinished(QNetworkReply::NetworkError NetworkErrorCode,
    const QString &NetworkErrorString, const QByteArray &ReplyFromServer)
{
    if (!m_pReplyReadingPool) {
        takeReply(NetworkErrorString, readReply(NetworkErrorCode, ReplyFromServer));
        return;
    }
    // Both lambdas hold copies of the arguments, because the references end with this call while
    // the work runs later.
    runOnPoolThen(
        *m_pReplyReadingPool, this,
        [NetworkErrorCode, ReplyFromServer] { return readReply(NetworkErrorCode, ReplyFromServer); },
        [this, NetworkErrorString](const TReadReply &read) { takeReply(NetworkErrorString, read); });
}

void TJsonDocumentUploaderBase::takeReply(const QString &NetworkErrorString, const TReadReply &read)
{
    m_errorMessage.clear();
    m_errorCode = 0;

    if (read.networkError != QNetworkReply::NoError) {
        m_errorMessage = NetworkErrorString;
        emit finished(false, QJsonDocument());
        return;
    }

    if (read.parseError.error != QJsonParseError::NoError) {
        m_errorMessage = read.parseError.errorString();
        m_errorCode = ReplyNotJsonErrorCode;
        emit finished(false, QJsonDocument());
        return;
    }

    // Callers check their own members: an object without "errorCode", and an
    // array, are successes.
    const QJsonObject reply = read.document.object();
    // With {"errorCode": 3} the code 3 is kept and finished(false, reply) is emitted; 0 leaves the
    // cleared members as they are.
    const int serviceErrorCode = reply.value(QStringLiteral("errorCode")).toInt(0);
    if (serviceErrorCode != 0) {
        m_errorCode = serviceErrorCode;
        m_errorMessage = reply.value(QStringLiteral("errorMessage")).toString();
    }
    emit finished(serviceErrorCode == 0, read.document);
}

} // namespace shared
