#pragma once

#include "shared/network/QAuthenticatorMetaType.h"

#include <QJsonDocument>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

class QThreadPool;

namespace shared {

class TJsonDocumentHttpPostSender;

// Base of the web-service uploaders: posts their document and judges the
// reply by its "errorCode". It reacts to every outcome its sender reports, so
// each uploader needs a sender of its own.
class TJsonDocumentUploaderBase : public QObject {
    Q_OBJECT

public:
    // The error code of a reply body that is not JSON.
    static constexpr int ReplyNotJsonErrorCode = -100;

    explicit TJsonDocumentUploaderBase(
        std::shared_ptr<TJsonDocumentHttpPostSender> sender, QObject *parent = nullptr);
    ~TJsonDocumentUploaderBase() override;

    virtual void upload(const QUrl &url, const QJsonDocument &document);

public slots:
    void onFinished(QNetworkReply::NetworkError NetworkErrorCode, const QString &NetworkErrorString,
        const QByteArray &ReplyFromServer);

signals:
    // On failure the document is empty, except for a service error, where it
    // is the service's reply.
    void finished(bool UploadSuccessful, const QJsonDocument &ReplyFromServer);
    void authenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator);

protected:
    // Replies are read as JSON on this pool, in the order they arrive, rather
    // than on the thread that receives them: for services whose replies may
    // be large. `finished` follows on the receiving thread.
    void readRepliesOn(std::shared_ptr<QThreadPool> pPool);

    std::shared_ptr<TJsonDocumentHttpPostSender> m_pSender;
    // The text of the last failure; empty after a success.
    QString m_errorMessage;
    // 0 for success and network failures, -100 for a reply that is not JSON,
    // else the service's "errorCode".
    int m_errorCode = 0;

private:
    struct TReadReply;
    static TReadReply readReply(
        QNetworkReply::NetworkError NetworkErrorCode, const QByteArray &ReplyFromServer);
    void takeReply(const QString &NetworkErrorString, const TReadReply &read);

    std::shared_ptr<QThreadPool> m_pReplyReadingPool;
};

} // namespace shared
