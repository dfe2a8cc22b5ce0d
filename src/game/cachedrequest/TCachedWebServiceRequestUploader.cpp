/*
 * Brings a derived class's numbers up to date, from a cache file or from a web reply.
 * requestUpdate lets isCacheFresh judge the cache; a fresh one is read and announced within the
 * same call, otherwise a request goes out and onFinished takes the reply. Both ways end in
 * announceNumbers, and both fill the numbers through the pointers given to setNumberFields, so
 * those must be set before the first request.
 */
#include "game/cachedrequest/TCachedWebServiceRequestUploader.h"

#include "shared/clock/IClockService.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/json/TJsonValueValidator.h"
#include "shared/webservice/JsonUpdateTimestamp.h"

#include <QJsonObject>
#include <QtDebug>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace dravo::game {

TCachedWebServiceRequestUploader::TCachedWebServiceRequestUploader(
    std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender,
    std::shared_ptr<dravo::shared::TDravoFileSystemHelper> pFileSystemHelper,
    std::shared_ptr<::shared::IClockService> pClockService, QUrl webServiceUrl, QString requestType,
    TCacheReader readCache, TCacheWriter writeCache)
    : TJsonDocumentUploaderBase(std::move(pSender))
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_pClockService(std::move(pClockService))
    , m_WebServiceUrl(std::move(webServiceUrl))
    , m_RequestType(std::move(requestType))
    , m_ReadCache(readCache)
    , m_WriteCache(writeCache)
{
    connect(this, &TJsonDocumentUploaderBase::finished, this, &TCachedWebServiceRequestUploader::onFinished);
}

TCachedWebServiceRequestUploader::~TCachedWebServiceRequestUploader() = default;

void TCachedWebServiceRequestUploader::requestUpdate()
{
    const QJsonDocument cache = ((*m_pFileSystemHelper).*m_ReadCache)();
    if (isCacheFresh(cache, m_pClockService->getCurrentDateTime())) {
        readNumbers(cache);
        announceNumbers();
        return;
    }
    upload(m_WebServiceUrl, QJsonDocument(QJsonObject { { QStringLiteral("type"), m_RequestType } }));
}

void TCachedWebServiceRequestUploader::onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD)
{
    if (UploadSuccessful) {
        readNumbers(ReplyFromServerJD);
        QJsonObject numbers;
        // The cache is built from the numbers held, not copied from the reply: other keys are
        // dropped, and a number the reply lacked is saved with its earlier value.
        for (const TNumberField &field : m_NumberFields)
            numbers.insert(QLatin1String(field.key), *field.pValue);
        QJsonDocument cache(numbers);
        ::shared::setJsonLastUpdateTimestamp(cache, m_pClockService->getCurrentDateTime());
        try {
            ((*m_pFileSystemHelper).*m_WriteCache)(cache);
        } catch (const std::runtime_error &error) {
            // Without a cache the service is asked again next time.
            qWarning().noquote() << QString::fromUtf8(error.what());
        }
    }
    // This runs after a failed upload too, so listeners get their signal with the numbers held
    // before.
    announceNumbers();
}

void TCachedWebServiceRequestUploader::readNumbers(const QJsonDocument &document)
{
    const QJsonObject object = document.object();
    for (const TNumberField &field : m_NumberFields) {
        const QJsonValue value = object.value(QLatin1String(field.key));
        // With 12 held, a reply of -5 gives 0, while a missing key or a text leaves 12.
        if (::shared::TJsonValueValidator(value).isInt().isValid())
            *field.pValue = std::max(0, value.toInt());
    }
}

} // namespace dravo::game
