#pragma once

#include "game/cachedrequest/TCachedWebServiceRequestUploader.h"

#include <QTimer>

namespace dravo::game {

// The live numbers of the start screen: players online and the streams and
// viewers on two streaming platforms. An answer is cached on disk for ten
// minutes.
class TLiveInformationRequestUploader : public TCachedWebServiceRequestUploader {
    Q_OBJECT

public:
    static constexpr int RefreshIntervalMilliseconds = 600000;
    static constexpr std::int64_t CacheLifetimeSeconds = 600;

    TLiveInformationRequestUploader(std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender,
        std::shared_ptr<dravo::shared::TDravoFileSystemHelper> pFileSystemHelper,
        std::shared_ptr<::shared::IClockService> pClockService, QUrl webServiceUrl);
    ~TLiveInformationRequestUploader() override;

    std::int32_t getPlayersOnline() const { return m_PlayersOnline; }
    std::int32_t getTwitchStreams() const { return m_TwitchStreams; }
    std::int32_t getTwitchViewers() const { return m_TwitchViewers; }
    std::int32_t getGamingYoutubeStreams() const { return m_GamingYoutubeStreams; }
    std::int32_t getGamingYoutubeViewers() const { return m_GamingYoutubeViewers; }
    // Repeats requestUpdate every ten minutes once started.
    QTimer &getRefreshTimer() { return m_RefreshTimer; }

signals:
    // The numbers hold the newest answer there is.
    void newLiveInformationReceived();

protected:
    bool isCacheFresh(const QJsonDocument &cache, const QDateTime &now) const override;
    void announceNumbers() override { emit newLiveInformationReceived(); }

private:
    std::int32_t m_PlayersOnline = 0;
    std::int32_t m_TwitchStreams = 0;
    std::int32_t m_TwitchViewers = 0;
    std::int32_t m_GamingYoutubeStreams = 0;
    std::int32_t m_GamingYoutubeViewers = 0;
    QTimer m_RefreshTimer;
};

} // namespace dravo::game
