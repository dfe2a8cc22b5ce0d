/*
 * Fills in what the cached request logic of the base class leaves open: the request type, the two
 * cache file functions, the keys of the reply and the test for a fresh cache.
 */
#include "game/boostedcreature/TBoostedCreatureRequestUploader.h"

#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/webservice/JsonUpdateTimestamp.h"

#include <utility>

namespace dravo::game {

TBoostedCreatureRequestUploader::TBoostedCreatureRequestUploader(
    std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender,
    std::shared_ptr<dravo::shared::TDravoFileSystemHelper> pFileSystemHelper,
    std::shared_ptr<::shared::IClockService> pClockService, QUrl webServiceUrl)
    : TCachedWebServiceRequestUploader(std::move(pSender), std::move(pFileSystemHelper),
          std::move(pClockService), std::move(webServiceUrl), QStringLiteral("boostedcreature"),
          &dravo::shared::TDravoFileSystemHelper::readBoostedCreatureJson,
          &dravo::shared::TDravoFileSystemHelper::writeBoostedCreatureJson)
{
    // The base class writes through these pointers, from the cache as well as from a reply; until
    // the first number arrives both ids stay 0.
    setNumberFields({
        { "creatureraceid", &m_BoostedCreatureRaceId },
        { "bossraceid", &m_BoostedBossRaceId },
    });
}

TBoostedCreatureRequestUploader::~TBoostedCreatureRequestUploader() = default;

bool TBoostedCreatureRequestUploader::isCacheFresh(const QJsonDocument &cache, const QDateTime &now) const
{
    return !::shared::isJsonOutdatedSinceServerSave(cache, now);
}

} // namespace dravo::game
