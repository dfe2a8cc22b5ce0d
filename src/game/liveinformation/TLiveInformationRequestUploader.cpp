/*
 * Supplies the live-number specifics to the cached web request of the base class: the JSON names
 * and the members they belong to, the cache file's reader and writer, and the rule for a fresh
 * cache. The timer is set up to repeat the base's request but is not started here; whoever holds
 * getRefreshTimer does that.
 */
#include "game/liveinformation/TLiveInformationRequestUploader.h"

#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/json/TJsonValueValidator.h"

#include <QJsonObject>

#include <utility>

namespace dravo::game {

TLiveInformationRequestUploader::TLiveInformationRequestUploader(
    std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender,
    std::shared_ptr<dravo::shared::TDravoFileSystemHelper> pFileSystemHelper,
    std::shared_ptr<::shared::IClockService> pClockService, QUrl webServiceUrl)
    : TCachedWebServiceRequestUploader(std::move(pSender), std::move(pFileSystemHelper),
          std::move(pClockService), std::move(webServiceUrl), QStringLiteral("cacheinfo"),
          &dravo::shared::TDravoFileSystemHelper::readOnlineNumbersJson,
          &dravo::shared::TDravoFileSystemHelper::writeOnlineNumbersJson)
{
    // Handed over in the body because the members pointed to are not yet initialised while the
    // base constructor runs.
    setNumberFields({
        { "playersonline", &m_PlayersOnline },
        { "twitchstreams", &m_TwitchStreams },
        { "twitchviewer", &m_TwitchViewers },
        { "gamingyoutubestreams", &m_GamingYoutubeStreams },
        { "gamingyoutubeviewer", &m_GamingYoutubeViewers },
    });
    m_RefreshTimer.setSingleShot(false);
    m_RefreshTimer.setInterval(RefreshIntervalMilliseconds);
    connect(&m_RefreshTimer, &QTimer::timeout, this, &TLiveInformationRequestUploader::requestUpdate);
}

TLiveInformationRequestUploader::~TLiveInformationRequestUploader() = default;

// A missing or non-integer stamp counts as stale; without that test toInt would quietly turn it
// into 0. With now at 10000 seconds, a stamp of 9400 is still fresh and 9399 is not.
bool TLiveInformationRequestUploader::isCacheFresh(const QJsonDocument &cache, const QDateTime &now) const
{
    const QJsonValue stamp = cache.object().value(QLatin1String("lastupdatetimestamp"));
    return ::shared::TJsonValueValidator(stamp).isInt().isValid() &&
        stamp.toInt() >= now.toSecsSinceEpoch() - CacheLifetimeSeconds;
}

} // namespace dravo::game
