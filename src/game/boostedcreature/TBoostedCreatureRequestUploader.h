#pragma once

#include "game/cachedrequest/TCachedWebServiceRequestUploader.h"

namespace dravo::game {

// Today's boosted creature and boss. They change once a day at the server
// save, so the answer is cached on disk and the service is asked only when
// the cache is older than the last server save.
class TBoostedCreatureRequestUploader : public TCachedWebServiceRequestUploader {
    Q_OBJECT

public:
    TBoostedCreatureRequestUploader(std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender,
        std::shared_ptr<dravo::shared::TDravoFileSystemHelper> pFileSystemHelper,
        std::shared_ptr<::shared::IClockService> pClockService, QUrl webServiceUrl);
    ~TBoostedCreatureRequestUploader() override;

    std::int32_t getBoostedCreatureRaceId() const { return m_BoostedCreatureRaceId; }
    std::int32_t getBoostedBossRaceId() const { return m_BoostedBossRaceId; }

signals:
    // The race ids hold the newest answer there is.
    void boostedCreatureReceived();

protected:
    bool isCacheFresh(const QJsonDocument &cache, const QDateTime &now) const override;
    void announceNumbers() override { emit boostedCreatureReceived(); }

private:
    std::int32_t m_BoostedCreatureRaceId = 0;
    std::int32_t m_BoostedBossRaceId = 0;
};

} // namespace dravo::game
