#pragma once

#include "shared/webservice/TJsonDocumentUploaderBase.h"

#include <QJsonDocument>
#include <QString>
#include <QUrl>

#include <memory>

namespace dravo::tutorial {

// Posts how far the player has come in the tutorial. The document names the
// character and this tutorial run by an identifier of its own, never by a
// credential of the account.
class TTutorialProgressUploader : public ::shared::TJsonDocumentUploaderBase {
    Q_OBJECT

public:
    TTutorialProgressUploader(std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender, QUrl uploadUrl,
        QString clientSessionID, QString characterName);
    ~TTutorialProgressUploader() override;

    virtual void uploadTutorialProgress(const QString &progress);

signals:
    void onTutorialProgressError();

public slots:
    void onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD);

private:
    QUrl m_UploadUrl;
    QString m_ClientSessionID;
    QString m_CharacterName;
};

} // namespace dravo::tutorial
