#include "tutorial/upload/TTutorialProgressUploader.h"

#include <QJsonObject>

namespace dravo::tutorial {

TTutorialProgressUploader::TTutorialProgressUploader(
    std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender, QUrl uploadUrl, QString clientSessionID,
    QString characterName)
    : TJsonDocumentUploaderBase(std::move(pSender))
    , m_UploadUrl(std::move(uploadUrl))
    , m_ClientSessionID(std::move(clientSessionID))
    , m_CharacterName(std::move(characterName))
{
}

TTutorialProgressUploader::~TTutorialProgressUploader() = default;

void TTutorialProgressUploader::uploadTutorialProgress(const QString &progress)
{
    upload(m_UploadUrl,
        QJsonDocument(QJsonObject { { QStringLiteral("clientsessionid"), m_ClientSessionID },
            { QStringLiteral("charactername"), m_CharacterName },
            { QStringLiteral("progress"), progress } }));
}

void TTutorialProgressUploader::onFinished(bool UploadSuccessful, QJsonDocument)
{
    // A lost report does not hold up the tutorial.
    if (!UploadSuccessful)
        emit onTutorialProgressError();
}

} // namespace dravo::tutorial
