#pragma once

#include "news/events/TEventInformation.h"
#include "shared/webservice/TJsonDocumentUploaderBase.h"

#include <QJsonDocument>
#include <QObject>
#include <QUrl>

#include <memory>
#include <optional>

class QThreadPool;

namespace shared {
class IClockService;
class TJsonDocumentHttpPostSender;
} // namespace shared

namespace dravo::shared {
class TDravoFileSystemHelper;
}

namespace dravo::news {

// A month's schedule holds tens of events; one reply gives at most this many.
constexpr int MaximumEventsOfASchedule = 100;

// The events of an "eventschedule" reply or of its cache, in array order, up
// to MaximumEventsOfASchedule; elements with a missing or mistyped field are
// left out. Names are shortened as any server text a view shows.
EventList parseEventList(const QJsonDocument &document);

// Fetches the event schedule at most once per server day and keeps the last
// reply in "eventschedule.json"; every refresh ends with `updated`. Replies
// and the cache are read on a thread of the uploader's own, one after the
// other, and the events of a document are read once: a refresh that finds
// the cache it took them from gives them again.
class TEventsUploader : public ::shared::TJsonDocumentUploaderBase {
    Q_OBJECT

public:
    TEventsUploader(std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender, QUrl url,
        std::shared_ptr<dravo::shared::TDravoFileSystemHelper> pFileSystemHelper,
        std::shared_ptr<::shared::IClockService> pClock);
    ~TEventsUploader() override;

    virtual void sendRequest();

public slots:
    void requestUpdate();
    void onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD);

signals:
    void updated(const dravo::news::EventList &EventList);

private:
    struct TReadSchedule;
    void takeSchedule(const TReadSchedule &schedule);

    QUrl m_Url;
    std::shared_ptr<dravo::shared::TDravoFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<::shared::IClockService> m_pClock;
    std::shared_ptr<QThreadPool> m_pReadingPool;
    EventList m_Events;
    // The stamp of the cached document the events were read from; none when
    // they are in no cache.
    std::optional<qint64> m_EventsTimestamp;
};

// The schedule as last announced; the calendar reads it whenever it opens.
class TEventsStorage : public QObject {
    Q_OBJECT

public:
    const EventList &events() const { return m_Events; }

public slots:
    void onEventsUpdated(const dravo::news::EventList &StortedEventList) { m_Events = StortedEventList; }

private:
    EventList m_Events;
};

} // namespace dravo::news
