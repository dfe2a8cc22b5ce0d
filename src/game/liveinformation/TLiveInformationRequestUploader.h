#pragma once

#include "shared/webservice/TJsonDocumentUploaderBase.h"

#include <QJsonDocument>
#include <QTimer>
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

// The live numbers of the start screen: players online and the streams and
// viewers on two streaming platforms. An answer is cached on disk for ten
// minutes, so that a fresh cache spares the request.
class TLiveInformationRequestUploader : public ::shared::TJsonDocumentUploaderBase {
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

public slots:
    void requestUpdate();
    void onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD);

private:
    void readNumbers(const QJsonDocument &document);

    std::shared_ptr<dravo::shared::TDravoFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    QUrl m_WebServiceUrl;
    std::int32_t m_PlayersOnline = 0;
    std::int32_t m_TwitchStreams = 0;
    std::int32_t m_TwitchViewers = 0;
    std::int32_t m_GamingYoutubeStreams = 0;
    std::int32_t m_GamingYoutubeViewers = 0;
    QTimer m_RefreshTimer;
};

} // namespace dravo::game
