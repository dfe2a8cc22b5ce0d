/*
 * Posts the player's tutorial progress as a small JSON object, tied to the client session and
 * character given at construction. A refused address and a failed transfer end in the same error
 * signal, which carries no reason; success emits nothing here.
 */
#include "tutorial/upload/TTutorialProgressUploader.h"

#include "shared/network/ServiceUrlPolicy.h"

#include <QJsonObject>
#include <QtDebug>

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
    // The report names the character: it goes only over https or to this machine.
    if (!::shared::isAcceptableServiceUrl(m_UploadUrl)) {
        // toDisplayString leaves out any password in the URL, so none reaches the log.
        qWarning().noquote() << "The tutorial progress is not sent to" << m_UploadUrl.toDisplayString()
                             << "which is neither https nor on this machine";
        // Emitted before this call returns, so a listener must be connected before the upload is
        // requested.
        emit onTutorialProgressError();
        return;
    }
    upload(m_UploadUrl,
        QJsonDocument(QJsonObject { { QStringLiteral("clientsessionid"), m_ClientSessionID },
            { QStringLiteral("charactername"), m_CharacterName },
            { QStringLiteral("progress"), progress } }));
}

// The reply document is ignored; only the success flag counts.
void TTutorialProgressUploader::onFinished(bool UploadSuccessful, QJsonDocument)
{
    // A lost report does not hold up the tutorial.
    if (!UploadSuccessful)
        emit onTutorialProgressError();
}

} // namespace dravo::tutorial
