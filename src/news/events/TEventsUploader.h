#pragma once

#include "news/events/TEventInformation.h"
#include "shared/webservice/TJsonDocumentUploaderBase.h"

#include <QJsonDocument>
#include <QObject>
#include <QUrl>

#include <memory>

namespace shared {
class IClockService;
class TJsonDocumentHttpPostSender;
} // namespace shared

namespace dravo::shared {
class TDravoFileSystemHelper;
}

namespace dravo::news {

// The events of an "eventschedule" reply or of its cache, in array order;
// elements with a missing or mistyped field are left out.
EventList parseEventList(const QJsonDocument &document);

// Fetches the event schedule at most once per server day and keeps the last
// reply in "eventschedule.json"; every refresh ends with `updated`.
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
    QUrl m_Url;
    std::shared_ptr<dravo::shared::TDravoFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<::shared::IClockService> m_pClock;
    EventList m_Events;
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
