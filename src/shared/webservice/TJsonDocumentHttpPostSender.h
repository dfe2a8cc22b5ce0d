#pragma once

#include "shared/network/QAuthenticatorMetaType.h"
#include "shared/network/TNetworkReplyLimits.h"

#include <QJsonDocument>
#include <QNetworkReply>
#include <QObject>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;

namespace shared {

// Posts one JSON document to a web service and reports the raw outcome of
// every reply: network code, its text and the body the server sent.
class TJsonDocumentHttpPostSender : public QObject {
    Q_OBJECT

public:
    explicit TJsonDocumentHttpPostSender(QObject *parent = nullptr);
    ~TJsonDocumentHttpPostSender() override;

    virtual void post(const QUrl &url, const QJsonDocument &document);

    // Applies to the requests posted after the call.
    void setReplyLimits(const TNetworkReplyLimits &limits);

public slots:
    void onFinished(QNetworkReply *reply);

signals:
    void finished(QNetworkReply::NetworkError NetworkErrorCode, const QString &NetworkErrorString,
        const QByteArray &ReplyFromServer);
    void authenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator);

private:
    QNetworkAccessManager &manager();

    std::shared_ptr<QNetworkAccessManager> m_pManager;
    TNetworkReplyLimits m_limits;
};

} // namespace shared
