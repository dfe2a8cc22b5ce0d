/*
 * Packs the client options with the machine and account identifiers into one JSON record and hands
 * it to the uploader, at most once for each object.
 */
#include "systemsurvey/TClientOptionsUploader.h"

#include "config/clientoptions/TClientOptions.h"
#include "shared/webservice/TJsonDocumentUploaderBase.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <utility>

namespace dravo::config {

namespace {
constexpr int OptionsDataType = 4;
}

TClientOptionsUploader::TClientOptionsUploader(
    QUrl recipient, std::shared_ptr<::shared::TJsonDocumentUploaderBase> pUploader)
    : m_recipient(std::move(recipient))
    , m_pUploader(std::move(pUploader))
{
}

bool TClientOptionsUploader::sendOnce(
    const TClientOptions &clientOptions, const QString &clientId, const QString &account)
{
    if (m_sent)
        return false;
    QJsonObject record;
    record.insert(QStringLiteral("dataType"), OptionsDataType);
    record.insert(QStringLiteral("clientID"), clientId);
    record.insert(QStringLiteral("account"), account);
    // Base64 is plain ASCII, so the Latin-1 conversion loses nothing.
    record.insert(QStringLiteral("config"), QString::fromLatin1(clientOptions.toCompressedBase64()));
    m_pUploader->upload(m_recipient, QJsonDocument(record));
    // Set once the record is handed over, without waiting for a reply; a failed request is
    // therefore not repeated by a later call.
    m_sent = true;
    return true;
}

} // namespace dravo::config
