#include "game/boostedcreature/TBoostedCreatureRequestUploader.h"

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

namespace {

const QString CreatureRaceIdKey = QStringLiteral("creatureraceid");
const QString BossRaceIdKey = QStringLiteral("bossraceid");

void readRaceId(const QJsonObject &object, const QString &key, std::int32_t &raceId)
{
    const QJsonValue value = object.value(key);
    if (::shared::TJsonValueValidator(value).isInt().isValid())
        raceId = std::max(0, value.toInt());
}

} // namespace

TBoostedCreatureRequestUploader::TBoostedCreatureRequestUploader(
    std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender,
    std::shared_ptr<dravo::shared::TDravoFileSystemHelper> pFileSystemHelper,
    std::shared_ptr<::shared::IClockService> pClockService, QUrl webServiceUrl)
    : TJsonDocumentUploaderBase(std::move(pSender))
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_pClockService(std::move(pClockService))
    , m_WebServiceUrl(std::move(webServiceUrl))
{
    connect(this, &TJsonDocumentUploaderBase::finished, this, &TBoostedCreatureRequestUploader::onFinished);
}

TBoostedCreatureRequestUploader::~TBoostedCreatureRequestUploader() = default;

std::int32_t TBoostedCreatureRequestUploader::getBoostedCreatureRaceId() const
{
    return m_BoostedCreatureRaceId;
}
std::int32_t TBoostedCreatureRequestUploader::getBoostedBossRaceId() const
{
    return m_BoostedBossRaceId;
}

void TBoostedCreatureRequestUploader::requestUpdate()
{
    const QJsonDocument cache = m_pFileSystemHelper->readBoostedCreatureJson();
    if (::shared::isJsonOutdatedSinceServerSave(cache, m_pClockService->getCurrentDateTime())) {
        upload(m_WebServiceUrl, QJsonDocument(QJsonObject { { QStringLiteral("type"), "boostedcreature" } }));
        return;
    }
    readRaceIds(cache);
    emit boostedCreatureReceived();
}

void TBoostedCreatureRequestUploader::onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD)
{
    if (UploadSuccessful) {
        readRaceIds(ReplyFromServerJD);
        QJsonDocument cache(QJsonObject {
            { CreatureRaceIdKey, m_BoostedCreatureRaceId }, { BossRaceIdKey, m_BoostedBossRaceId } });
        ::shared::setJsonLastUpdateTimestamp(cache, m_pClockService->getCurrentDateTime());
        try {
            m_pFileSystemHelper->writeBoostedCreatureJson(cache);
        } catch (const std::runtime_error &error) {
            // Without a cache the service is asked again next time.
            qWarning().noquote() << QString::fromUtf8(error.what());
        }
    }
    emit boostedCreatureReceived();
}

void TBoostedCreatureRequestUploader::readRaceIds(const QJsonDocument &document)
{
    const QJsonObject object = document.object();
    readRaceId(object, CreatureRaceIdKey, m_BoostedCreatureRaceId);
    readRaceId(object, BossRaceIdKey, m_BoostedBossRaceId);
}

} // namespace dravo::game
