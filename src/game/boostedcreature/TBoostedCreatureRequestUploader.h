#pragma once

#include "shared/webservice/TJsonDocumentUploaderBase.h"

#include <QJsonDocument>
#include <QUrl>

#include <cstdint>
#include <memory>

namespace shared {
class IClockService;
class TJsonDocumentHttpPostSender;
} // namespace shared

namespace dravo::shared {
class TDravoFileSystemHelper;
}

namespace dravo::game {

// Today's boosted creature and boss. They change once a day at the server
// save, so the answer is cached on disk and the service is asked only when
// the cache is older than the last server save.
class TBoostedCreatureRequestUploader : public ::shared::TJsonDocumentUploaderBase {
    Q_OBJECT

public:
    TBoostedCreatureRequestUploader(std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender,
        std::shared_ptr<dravo::shared::TDravoFileSystemHelper> pFileSystemHelper,
        std::shared_ptr<::shared::IClockService> pClockService, QUrl webServiceUrl);
    ~TBoostedCreatureRequestUploader() override;

    std::int32_t getBoostedCreatureRaceId() const;
    std::int32_t getBoostedBossRaceId() const;

signals:
    // The race ids hold the newest answer there is.
    void boostedCreatureReceived();

public slots:
    void requestUpdate();
    void onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD);

private:
    // Takes each race id the document holds as a 32-bit whole number; a
    // negative one counts as 0.
    void readRaceIds(const QJsonDocument &document);

    std::shared_ptr<dravo::shared::TDravoFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    QUrl m_WebServiceUrl;
    std::int32_t m_BoostedCreatureRaceId = 0;
    std::int32_t m_BoostedBossRaceId = 0;
};

} // namespace dravo::game
