#pragma once

#include "shared/webservice/TJsonDocumentUploaderBase.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <memory>
#include <vector>

namespace shared {
class IClockService;
class TJsonDocumentHttpPostSender;
} // namespace shared

namespace dravo::shared {
class TDravoFileSystemHelper;
}

namespace dravo::game {

// Asks the client web service for a few numbers and keeps the answer in a
// cache file, so that a cache that is still fresh spares the request. What
// "fresh" means, which numbers and which file are the kind's own.
class TCachedWebServiceRequestUploader : public ::shared::TJsonDocumentUploaderBase {
    Q_OBJECT

public:
    ~TCachedWebServiceRequestUploader() override;

public slots:
    // Serves the numbers from a fresh cache, else posts the request.
    void requestUpdate();
    void onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD);

protected:
    using TCacheReader = QJsonDocument (dravo::shared::TDravoFileSystemHelper::*)() const;
    using TCacheWriter = void (dravo::shared::TDravoFileSystemHelper::*)(const QJsonDocument &) const;

    // A number under its key in the reply and in the cache.
    struct TNumberField {
        const char *key;
        std::int32_t *pValue;
    };

    TCachedWebServiceRequestUploader(std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender,
        std::shared_ptr<dravo::shared::TDravoFileSystemHelper> pFileSystemHelper,
        std::shared_ptr<::shared::IClockService> pClockService, QUrl webServiceUrl, QString requestType,
        TCacheReader readCache, TCacheWriter writeCache);

    // The kind's numbers, in the order of its reply; set once by its constructor.
    void setNumberFields(std::vector<TNumberField> fields) { m_NumberFields = std::move(fields); }
    virtual bool isCacheFresh(const QJsonDocument &cache, const QDateTime &now) const = 0;
    // Emits the kind's signal: the numbers hold the newest answer there is.
    virtual void announceNumbers() = 0;

private:
    // Takes each number the document holds as a 32-bit whole number; a
    // negative one counts as 0, anything else leaves the number as it was.
    void readNumbers(const QJsonDocument &document);

    std::shared_ptr<dravo::shared::TDravoFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    QUrl m_WebServiceUrl;
    QString m_RequestType;
    TCacheReader m_ReadCache;
    TCacheWriter m_WriteCache;
    std::vector<TNumberField> m_NumberFields;
};

} // namespace dravo::game
