/*
 * Turns the web service's event schedule, or the cached copy of it, into a list of events and
 * announces it. requestUpdate reads the cache on a pool of one thread; an outdated cache leads to
 * sendRequest and, once the reply is in, to onFinished, which parses, stamps and caches it. Both
 * paths end in takeSchedule, the one place that changes the held events and their stamp. The pool
 * jobs work on captured copies and hand back a TReadSchedule instead of touching members.
 */
#include "news/events/TEventsUploader.h"

#include "shared/clock/IClockService.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/qtconnection/WorkOnPool.h"
#include "shared/textformatting/ShortenedText.h"
#include "shared/webservice/JsonUpdateTimestamp.h"
#include "shared/webservice/TJsonDocumentHttpPostSender.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QThreadPool>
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

// Accepts whole numbers that fit 32 bits: 3.0 passes, 3.5 and 3000000000 fail, and so does a
// missing field, which is no number at all.
bool isIntegral(const QJsonValue &value)
{
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    return number >= std::numeric_limits<std::int32_t>::min() &&
        number <= std::numeric_limits<std::int32_t>::max() && number == std::trunc(number);
}

// The value must have passed isIntegral, because casting a double outside the target's range is
// undefined. Negative numbers become 0.
std::int32_t nonNegative(const QJsonValue &value)
{
    return std::max(0, static_cast<std::int32_t>(value.toDouble()));
}

// Gives the calendar day in Berlin, not in UTC, of a moment in seconds since 1970: 82800 is 23:00
// UTC on 1 January 1970 but midnight in Berlin, so the result is 2 January. The product is taken
// in 64 bits, since milliseconds outgrow 32 bits after about 25 days.
QDate berlinDate(const QJsonValue &seconds)
{
    static const QTimeZone berlin(QByteArrayLiteral("Europe/Berlin"));
    return QDateTime::fromMSecsSinceEpoch(qint64 { nonNegative(seconds) } * 1000, Qt::UTC)
        .toTimeZone(berlin)
        .date();
}

// A missing key yields an undefined value, which fails each of these type tests, so parseEventList
// can convert the fields without further checks.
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
    events.reserve(static_cast<std::size_t>(std::min(elements.size(), MaximumEventsOfASchedule)));
    for (const QJsonValue &element : elements) {
        // Counts the events taken, not the elements seen: with 10 malformed elements among the
        // first 110, it takes all 110 to reach 100 events.
        if (events.size() == static_cast<std::size_t>(MaximumEventsOfASchedule))
            break;
        // An element that is no object becomes an empty one here and then fails isEvent.
        const QJsonObject object = element.toObject();
        if (!isEvent(object))
            continue;
        TEventInformation event;
        event.startDate = berlinDate(object.value(ScheduleStartDateKey));
        event.endDate = berlinDate(object.value(ScheduleEndDateKey));
        event.name = shared::shortenedText(object.value(ScheduleNameKey).toString());
        event.description = shared::richTextOfHtml(object.value(ScheduleDescriptionKey).toString());
        // A text that is no colour leaves an invalid QColor; the event is kept all the same.
        event.colorLight.setNamedColor(object.value(ScheduleColorLightKey).toString());
        event.colorDark.setNamedColor(object.value(ScheduleColorDarkKey).toString());
        event.displayPriority = nonNegative(object.value(ScheduleDisplayPriorityKey));
        event.isSeasonal = object.value(ScheduleIsSeasonalKey).toBool();
        events.push_back(std::move(event));
    }
    return events;
}

// What a refresh found, read on the uploader's thread.
struct TEventsUploader::TReadSchedule {
    // The cache was outdated: the service is asked.
    bool outdated = false;
    // Nothing new: the events held stay.
    bool unchanged = false;
    EventList events;
    std::optional<qint64> timestamp;
};

TEventsUploader::TEventsUploader(std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender, QUrl url,
    std::shared_ptr<dravo::shared::TDravoFileSystemHelper> pFileSystemHelper,
    std::shared_ptr<::shared::IClockService> pClock)
    : TJsonDocumentUploaderBase(std::move(pSender))
    , m_Url(std::move(url))
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_pClock(std::move(pClock))
    , m_pReadingPool(std::make_shared<QThreadPool>())
{
    // Lets the list travel as an argument of a queued signal.
    qRegisterMetaType<EventList>();
    // Replies are read off the interface's thread, one at a time: a schedule
    // may be as large as a reply may be, and 32 MiB of markup take seconds.
    m_pReadingPool->setMaxThreadCount(1);
    readRepliesOn(m_pReadingPool);
    connect(this, &TJsonDocumentUploaderBase::finished, this, &TEventsUploader::onFinished);
}

TEventsUploader::~TEventsUploader() = default;

void TEventsUploader::requestUpdate()
{
    // The time and the held stamp are captured before the job starts, so it reads no member from
    // the pool's thread.
    const QDateTime now = m_pClock->getCurrentDateTime();
    ::shared::runOnPoolThen(
        *m_pReadingPool, this,
        [pFiles = m_pFileSystemHelper, now, held = m_EventsTimestamp] {
            TReadSchedule read;
            QJsonDocument cache;
            try {
                cache = pFiles->readEventScheduleJson();
            } catch (const std::runtime_error &) {
                // A cache that cannot be read is as good as an outdated one.
            }
            read.outdated = ::shared::isJsonOutdatedSinceServerSave(cache, now);
            if (read.outdated)
                return read;
            read.timestamp = ::shared::jsonLastUpdateTimestamp(cache);
            // An equal stamp means the held events came from this very document, so it need not be
            // parsed again.
            read.unchanged = read.timestamp == held;
            if (!read.unchanged)
                read.events = parseEventList(cache);
            return read;
        },
        [this](const TReadSchedule &read) {
            if (read.outdated)
                sendRequest();
            else
                takeSchedule(read);
        });
}

void TEventsUploader::sendRequest()
{
    upload(m_Url, QJsonDocument(QJsonObject { { ScheduleTypeKey, QStringLiteral("eventschedule") } }));
}

// After a failed upload the held events are announced again; after a successful one they are
// replaced, by an empty list if the reply has none. The job is mutable because it stamps its own
// copy of the reply.
void TEventsUploader::onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD)
{
    const QDateTime now = m_pClock->getCurrentDateTime();
    ::shared::runOnPoolThen(
        *m_pReadingPool, this,
        [UploadSuccessful, reply = ReplyFromServerJD, pFiles = m_pFileSystemHelper, now]() mutable {
            TReadSchedule read;
            read.unchanged = !UploadSuccessful;
            if (!UploadSuccessful)
                return read;
            read.events = parseEventList(reply);
            // A reply without a list is no schedule for the day: it is asked for again.
            if (!reply.object().value(ScheduleEventListKey).isArray())
                return read;
            ::shared::setJsonLastUpdateTimestamp(reply, now);
            try {
                pFiles->writeEventScheduleJson(reply);
                // Taken only once the write has succeeded. If the write throws, the stamp stays
                // empty and the new events count as belonging to no cache.
                read.timestamp = ::shared::jsonLastUpdateTimestamp(reply);
            } catch (const std::runtime_error &) {
                // Unwritten, the cache stays outdated and the next refresh asks again.
            }
            return read;
        },
        [this](const TReadSchedule &read) { takeSchedule(read); });
}

void TEventsUploader::takeSchedule(const TReadSchedule &schedule)
{
    if (!schedule.unchanged) {
        // Events and stamp change together, as the next requestUpdate judges by the stamp alone
        // whether the events are current.
        m_Events = schedule.events;
        m_EventsTimestamp = schedule.timestamp;
    }
    emit updated(m_Events);
}

} // namespace dravo::news
