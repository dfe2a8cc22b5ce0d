#include "game/liveinformation/TLiveInformationRequestUploader.h"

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

namespace liveinformation {

const QString LastUpdateTimestampKey = QStringLiteral("lastupdatetimestamp");

// The numbers in the order of the reply and the cache, with their members.
struct TNumberKey {
    const char *key;
    std::int32_t TLiveInformationRequestUploader::*pMember;
};

} // namespace liveinformation

TLiveInformationRequestUploader::TLiveInformationRequestUploader(
    std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender,
    std::shared_ptr<dravo::shared::TDravoFileSystemHelper> pFileSystemHelper,
    std::shared_ptr<::shared::IClockService> pClockService, QUrl webServiceUrl)
    : TJsonDocumentUploaderBase(std::move(pSender))
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_pClockService(std::move(pClockService))
    , m_WebServiceUrl(std::move(webServiceUrl))
{
    m_RefreshTimer.setSingleShot(false);
    m_RefreshTimer.setInterval(RefreshIntervalMilliseconds);
    connect(&m_RefreshTimer, &QTimer::timeout, this, &TLiveInformationRequestUploader::requestUpdate);
    connect(this, &TJsonDocumentUploaderBase::finished, this, &TLiveInformationRequestUploader::onFinished);
}

TLiveInformationRequestUploader::~TLiveInformationRequestUploader() = default;

void TLiveInformationRequestUploader::requestUpdate()
{
    const QJsonDocument cache = m_pFileSystemHelper->readOnlineNumbersJson();
    const QJsonValue stamp = cache.object().value(liveinformation::LastUpdateTimestampKey);
    const std::int64_t now = m_pClockService->getCurrentDateTime().toSecsSinceEpoch();
    if (::shared::TJsonValueValidator(stamp).isInt().isValid() &&
        stamp.toInt() >= now - CacheLifetimeSeconds) {
        readNumbers(cache);
        emit newLiveInformationReceived();
        return;
    }
    upload(m_WebServiceUrl, QJsonDocument(QJsonObject { { QStringLiteral("type"), "cacheinfo" } }));
}

void TLiveInformationRequestUploader::onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD)
{
    if (UploadSuccessful) {
        readNumbers(ReplyFromServerJD);
        QJsonDocument cache(QJsonObject {
            { QStringLiteral("playersonline"), m_PlayersOnline },
            { QStringLiteral("twitchstreams"), m_TwitchStreams },
            { QStringLiteral("twitchviewer"), m_TwitchViewers },
            { QStringLiteral("gamingyoutubestreams"), m_GamingYoutubeStreams },
            { QStringLiteral("gamingyoutubeviewer"), m_GamingYoutubeViewers },
        });
        ::shared::setJsonLastUpdateTimestamp(cache, m_pClockService->getCurrentDateTime());
        try {
            m_pFileSystemHelper->writeOnlineNumbersJson(cache);
        } catch (const std::runtime_error &error) {
            // Without a cache the service is asked again next time.
            qWarning().noquote() << QString::fromUtf8(error.what());
        }
    }
    emit newLiveInformationReceived();
}

void TLiveInformationRequestUploader::readNumbers(const QJsonDocument &document)
{
    static const liveinformation::TNumberKey keys[] = {
        { "playersonline", &TLiveInformationRequestUploader::m_PlayersOnline },
        { "twitchstreams", &TLiveInformationRequestUploader::m_TwitchStreams },
        { "twitchviewer", &TLiveInformationRequestUploader::m_TwitchViewers },
        { "gamingyoutubestreams", &TLiveInformationRequestUploader::m_GamingYoutubeStreams },
        { "gamingyoutubeviewer", &TLiveInformationRequestUploader::m_GamingYoutubeViewers },
    };
    const QJsonObject object = document.object();
    for (const auto &number : keys) {
        const QJsonValue value = object.value(QLatin1String(number.key));
        if (::shared::TJsonValueValidator(value).isInt().isValid())
            this->*number.pMember = std::max(0, value.toInt());
    }
}

} // namespace dravo::game
