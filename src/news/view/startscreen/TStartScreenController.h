#pragma once

#include "news/events/TEventInformation.h"
#include "news/view/startscreen/StartScreenHints.h"

#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <cstdint>
#include <memory>

namespace shared {
class IClockService;
class TDownloadPool;
} // namespace shared

namespace dravo::shared {
class TDravoFileSystemHelper;
}

namespace dravo::game {
class TBoostedCreatureRequestUploader;
class TLiveInformationRequestUploader;
} // namespace dravo::game

namespace dravo::news {

// What the start screen shows beside the login form: a hint of the hints
// document, the event schedule, the live numbers of players and streams, and
// the boosted creature and boss. Everything is asked for again whenever the
// start screen is shown.
class TStartScreenController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString hintAreaTitle READ hintAreaTitle NOTIFY hintAreaTitleChanged)
    Q_PROPERTY(QString hintAreaRichText READ hintAreaRichText NOTIFY hintAreaRichTextChanged)
    Q_PROPERTY(QList<QObject *> eventsScheduleCurrent READ eventsScheduleCurrent NOTIFY eventScheduleChanged)
    Q_PROPERTY(
        QList<QObject *> eventsScheduleUpcoming READ eventsScheduleUpcoming NOTIFY eventScheduleChanged)
    Q_PROPERTY(bool newEventToday READ newEventToday NOTIFY eventScheduleChanged)
    Q_PROPERTY(QString eventsScheduleCurrentSeasonalTooltip READ eventsScheduleCurrentSeasonalTooltip NOTIFY
            eventScheduleChanged)
    Q_PROPERTY(QString eventsScheduleUpcomingSeasonalTooltip READ eventsScheduleUpcomingSeasonalTooltip NOTIFY
            eventScheduleChanged)
    Q_PROPERTY(
        QString eventsScheduleCurrentTooltip READ eventsScheduleCurrentTooltip NOTIFY eventScheduleChanged)
    Q_PROPERTY(
        QString eventsScheduleUpcomingTooltip READ eventsScheduleUpcomingTooltip NOTIFY eventScheduleChanged)
    Q_PROPERTY(int onlinePlayerCount READ onlinePlayerCount NOTIFY liveInformationChanged)
    Q_PROPERTY(int twitchStreamCount READ twitchStreamCount NOTIFY liveInformationChanged)
    Q_PROPERTY(int twitchViewerCount READ twitchViewerCount NOTIFY liveInformationChanged)
    Q_PROPERTY(int youTubeStreamCount READ youTubeStreamCount NOTIFY liveInformationChanged)
    Q_PROPERTY(int youTubeViewerCount READ youTubeViewerCount NOTIFY liveInformationChanged)
    Q_PROPERTY(int boostedCreatureRace READ boostedCreatureRace NOTIFY boostedCreatureRaceChanged)
    Q_PROPERTY(int boostedBossRace READ boostedBossRace NOTIFY boostedCreatureRaceChanged)
    Q_PROPERTY(QString boostedCreatureName READ boostedCreatureName NOTIFY boostedCreatureRaceChanged)
    Q_PROPERTY(QString boostedBossName READ boostedBossName NOTIFY boostedCreatureRaceChanged)

public:
    TStartScreenController();
    ~TStartScreenController() override;

    // Where the hints come from, and the clock that decides when they are
    // fetched again, which one shows and when the server day turns. Without
    // a pool no hints are fetched.
    void setHintServices(const QUrl &hintsUrl, std::shared_ptr<::shared::TDownloadPool> pHintDownloadPool,
        std::shared_ptr<::shared::IClockService> pClock);
    // Where the live numbers and the boosted creature come from; the live
    // numbers are asked for every ten minutes after the start screen was shown.
    void setLiveInformationServices(std::shared_ptr<dravo::shared::TDravoFileSystemHelper> pFileSystemHelper,
        std::shared_ptr<::shared::IClockService> pClock, const QUrl &clientWebServiceUrl);
    std::shared_ptr<game::TLiveInformationRequestUploader> liveInformationRequest() const
    {
        return m_pLiveInformationRequest;
    }
    // Asks for a hint and the live information again.
    void onStartScreenShown();
    // Stops asking for the live numbers while the player plays: asked in the
    // game, they count her too, and the start screen after her logout would
    // show that count from the cache.
    void onGameScreenShown();

    QString hintAreaTitle() const { return m_HintAreaTitle; }
    QString hintAreaRichText() const { return m_HintAreaRichText; }
    QList<QObject *> eventsScheduleCurrent() const { return m_CurrentEvents; }
    QList<QObject *> eventsScheduleUpcoming() const { return m_UpcomingEvents; }
    bool newEventToday() const { return m_NewEventToday; }
    QString eventsScheduleCurrentSeasonalTooltip() const { return m_CurrentSeasonalTooltip; }
    QString eventsScheduleUpcomingSeasonalTooltip() const { return m_UpcomingSeasonalTooltip; }
    QString eventsScheduleCurrentTooltip() const { return m_CurrentTooltip; }
    QString eventsScheduleUpcomingTooltip() const { return m_UpcomingTooltip; }
    void clearEventSchedule();

    int onlinePlayerCount() const;
    int twitchStreamCount() const;
    int twitchViewerCount() const;
    int youTubeStreamCount() const;
    int youTubeViewerCount() const;
    int boostedCreatureRace() const;
    int boostedBossRace() const;
    // The races' names from the static data, every word capitalised; empty
    // for a race the data does not know.
    QString boostedCreatureName() const;
    QString boostedBossName() const;

signals:
    void liveInformationChanged();
    void boostedCreatureRaceChanged();
    void hintAreaTitleChanged();
    void hintAreaRichTextChanged();
    void eventScheduleChanged();

public slots:
    void updateHint();
    void selectRandomHintFromCache();
    void onHintDownloadFailed(const QUrl &Url, QNetworkReply::NetworkError Code, const QString &ErrorString);
    void onHintDownloadSuccess(const QUrl &Url, const QByteArray &Data);
    void onEventScheduleUpdated(const dravo::news::EventList &EventList);
    void onEventsSchedulePreviewUpdateTimerTimeout();

private:
    void setHintTexts(const QString &title, const QString &richText);
    std::int64_t currentSeconds() const;
    QDateTime currentServerTime() const;

    QString m_HintAreaTitle;
    QString m_HintAreaRichText;
    QUrl m_HintsUrl;
    std::shared_ptr<::shared::TDownloadPool> m_pHintDownloadPool;
    QList<::shared::THint> m_HintCache;
    std::int32_t m_LastHintDownloadTime = 0;
    std::shared_ptr<::shared::IClockService> m_pClock;
    news::EventList m_Events;
    QList<QObject *> m_CurrentEvents;
    QList<QObject *> m_UpcomingEvents;
    bool m_NewEventToday = false;
    QString m_CurrentSeasonalTooltip;
    QString m_UpcomingSeasonalTooltip;
    QString m_CurrentTooltip;
    QString m_UpcomingTooltip;
    QTimer m_PreviewTimer;
    bool m_BeforeServerSave = true;
    std::shared_ptr<game::TLiveInformationRequestUploader> m_pLiveInformationRequest;
    std::shared_ptr<game::TBoostedCreatureRequestUploader> m_pBoostedCreatureRequest;
};

} // namespace dravo::news
