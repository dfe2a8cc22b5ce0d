#include "news/events/TEventsUploader.h"

#include "shared/clock/IClockService.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/webservice/JsonUpdateTimestamp.h"
#include "shared/webservice/TJsonDocumentHttpPostSender.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

namespace dravo::news {
namespace {

const QString ScheduleTypeKey = QStringLiteral("type");
const QString ScheduleEventListKey = QStringLiteral("eventlist");
const QString ScheduleStartDateKey = QStringLiteral("startdate");
const QString ScheduleEndDateKey = QStringLiteral("enddate");
const QString ScheduleNameKey = QStringLiteral("name");
const QString ScheduleDescriptionKey = QStringLiteral("description");
const QString ScheduleColorLightKey = QStringLiteral("colorlight");
const QString ScheduleColorDarkKey = QStringLiteral("colordark");
const QString ScheduleDisplayPriorityKey = QStringLiteral("displaypriority");
const QString ScheduleIsSeasonalKey = QStringLiteral("isseasonal");

bool isIntegral(const QJsonValue &value)
{
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    return number >= std::numeric_limits<std::int32_t>::min() &&
        number <= std::numeric_limits<std::int32_t>::max() && number == std::trunc(number);
}

std::int32_t nonNegative(const QJsonValue &value)
{
    return std::max(0, static_cast<std::int32_t>(value.toDouble()));
}

QDate berlinDate(const QJsonValue &seconds)
{
    static const QTimeZone berlin(QByteArrayLiteral("Europe/Berlin"));
    return QDateTime::fromMSecsSinceEpoch(qint64 { nonNegative(seconds) } * 1000, Qt::UTC)
        .toTimeZone(berlin)
        .date();
}

bool isEvent(const QJsonObject &object)
{
    return isIntegral(object.value(ScheduleStartDateKey)) && isIntegral(object.value(ScheduleEndDateKey)) &&
        object.value(ScheduleNameKey).isString() && object.value(ScheduleDescriptionKey).isString() &&
        object.value(ScheduleColorLightKey).isString() && object.value(ScheduleColorDarkKey).isString() &&
        isIntegral(object.value(ScheduleDisplayPriorityKey)) && object.value(ScheduleIsSeasonalKey).isBool();
}

} // namespace

EventList parseEventList(const QJsonDocument &document)
{
    const QJsonValue list = document.object().value(ScheduleEventListKey);
    if (!list.isArray())
        return {};
    const QJsonArray elements = list.toArray();
    EventList events;
    events.reserve(static_cast<std::size_t>(elements.size()));
    for (const QJsonValue &element : elements) {
        const QJsonObject object = element.toObject();
        if (!isEvent(object))
            continue;
        TEventInformation event;
        event.startDate = berlinDate(object.value(ScheduleStartDateKey));
        event.endDate = berlinDate(object.value(ScheduleEndDateKey));
        event.name = object.value(ScheduleNameKey).toString();
        event.description = shared::richTextOfHtml(object.value(ScheduleDescriptionKey).toString());
        event.colorLight.setNamedColor(object.value(ScheduleColorLightKey).toString());
        event.colorDark.setNamedColor(object.value(ScheduleColorDarkKey).toString());
        event.displayPriority = nonNegative(object.value(ScheduleDisplayPriorityKey));
        event.isSeasonal = object.value(ScheduleIsSeasonalKey).toBool();
        events.push_back(std::move(event));
    }
    return events;
}

TEventsUploader::TEventsUploader(std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender, QUrl url,
    std::shared_ptr<dravo::shared::TDravoFileSystemHelper> pFileSystemHelper,
    std::shared_ptr<::shared::IClockService> pClock)
    : TJsonDocumentUploaderBase(std::move(pSender))
    , m_Url(std::move(url))
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_pClock(std::move(pClock))
{
    qRegisterMetaType<EventList>();
    connect(this, &TJsonDocumentUploaderBase::finished, this, &TEventsUploader::onFinished);
}

TEventsUploader::~TEventsUploader() = default;

void TEventsUploader::requestUpdate()
{
    QJsonDocument cache;
    try {
        cache = m_pFileSystemHelper->readEventScheduleJson();
    } catch (const std::runtime_error &) {
        // A cache that cannot be read is as good as an outdated one.
    }
    if (::shared::isJsonOutdatedSinceServerSave(cache, m_pClock->getCurrentDateTime())) {
        sendRequest();
        return;
    }
    m_Events = parseEventList(cache);
    emit updated(m_Events);
}

void TEventsUploader::sendRequest()
{
    upload(m_Url, QJsonDocument(QJsonObject { { ScheduleTypeKey, QStringLiteral("eventschedule") } }));
}

void TEventsUploader::onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD)
{
    if (UploadSuccessful) {
        m_Events = parseEventList(ReplyFromServerJD);
        // A reply without a list is no schedule for the day: it is asked for again.
        if (ReplyFromServerJD.object().value(ScheduleEventListKey).isArray()) {
            ::shared::setJsonLastUpdateTimestamp(ReplyFromServerJD, m_pClock->getCurrentDateTime());
            try {
                m_pFileSystemHelper->writeEventScheduleJson(ReplyFromServerJD);
            } catch (const std::runtime_error &) {
                // Unwritten, the cache stays outdated and the next refresh asks again.
            }
        }
    }
    emit updated(m_Events);
}

} // namespace dravo::news
