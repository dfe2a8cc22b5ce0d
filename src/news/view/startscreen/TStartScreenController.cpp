/*
 * Feeds the start screen with hints, live player and stream figures, boosted creatures and the
 * event preview. Showing the start screen triggers the requests; their results come back through
 * signals and are passed on to the view as change notifications. Hints are cached and chosen anew
 * on each showing, while the event schedule is recomputed when new events arrive and when a timer
 * sees the server save pass. Services are optional: until they are set, the getters fall back to
 * zero or the system clock.
 */
#include "news/view/startscreen/TStartScreenController.h"

#include "cyclopedia/staticdata/StaticDataTables.h"
#include "game/boostedcreature/TBoostedCreatureRequestUploader.h"
#include "game/liveinformation/TLiveInformationRequestUploader.h"
#include "news/events/TEventQMLEntry.h"
#include "news/view/startscreen/EventSchedulePreview.h"
#include "shared/clock/IClockService.h"
#include "shared/network/TDownloadPool.h"
#include "shared/textformatting/DisplayNames.h"
#include "shared/webservice/TJsonDocumentHttpPostSender.h"

// Declares QList<QObject *> as a meta-type; it must come before the type is used as one.
#include <QQmlContext>

#include <limits>
#include <utility>

namespace dravo::news {
namespace {

// Hints are fetched again after an hour on the start screen.
constexpr std::uint32_t HintCacheSeconds = 3599;
// Bounds the delay after a server save: the preview follows about six seconds later at most.
constexpr int EventPreviewIntervalMs = 6000;

// Race ids of the web service are not bounded like those of the static data.
QString raceName(int raceID)
{
    // The range is checked before the cast to 16 bits; otherwise 65537 would become 1 and show the
    // name of another race. Zero, the value without a request uploader, gives an empty name.
    if (raceID <= 0 || raceID > std::numeric_limits<std::uint16_t>::max())
        return {};
    return dravo::shared::capitalizeWords(
        cyclopedia::findMonsterRaceById(static_cast<std::uint16_t>(raceID)).m_Name);
}

// The entries are created without a parent, so whoever stores the list must delete them;
// clearEventSchedule does so for both member lists.
QList<QObject *> makeEventEntries(const news::EventList &events)
{
    QList<QObject *> entries;
    for (const news::TEventInformation &event : events)
        entries.append(new news::TEventQMLEntry(event));
    return entries;
}

} // namespace

TStartScreenController::TStartScreenController()
{
    // Registration by type lets these types travel through queued connections and QVariant.
    qRegisterMetaType<QList<QObject *>>();
    qRegisterMetaType<QNetworkReply::NetworkError>();
    m_PreviewTimer.setInterval(EventPreviewIntervalMs);
    connect(&m_PreviewTimer, &QTimer::timeout, this,
        &TStartScreenController::onEventsSchedulePreviewUpdateTimerTimeout);
    m_PreviewTimer.start();
}

TStartScreenController::~TStartScreenController()
{
    // Runs while the object is still whole, so the final change signal can make listeners drop the
    // entries before they are deleted.
    clearEventSchedule();
}

void TStartScreenController::setHintServices(const QUrl &hintsUrl,
    std::shared_ptr<::shared::TDownloadPool> pHintDownloadPool,
    std::shared_ptr<::shared::IClockService> pClock)
{
    // Without this the old pool would keep reporting here, and setting the same pool twice would
    // deliver each result twice.
    if (m_pHintDownloadPool)
        disconnect(m_pHintDownloadPool.get(), nullptr, this, nullptr);
    m_HintsUrl = hintsUrl;
    m_pHintDownloadPool = std::move(pHintDownloadPool);
    m_pClock = std::move(pClock);
    if (m_pHintDownloadPool) {
        connect(m_pHintDownloadPool.get(), &::shared::TDownloadPool::success, this,
            &TStartScreenController::onHintDownloadSuccess);
        connect(m_pHintDownloadPool.get(), &::shared::TDownloadPool::failed, this,
            &TStartScreenController::onHintDownloadFailed);
    }
}

// The clock given here goes only to the two uploaders; m_pClock, used for hints and events, comes
// from setHintServices.
void TStartScreenController::setLiveInformationServices(
    std::shared_ptr<dravo::shared::TDravoFileSystemHelper> pFileSystemHelper,
    std::shared_ptr<::shared::IClockService> pClock, const QUrl &clientWebServiceUrl)
{
    // Each request has a sender of its own: a sender reports to every uploader on it.
    m_pLiveInformationRequest = std::make_shared<game::TLiveInformationRequestUploader>(
        std::make_shared<::shared::TJsonDocumentHttpPostSender>(), pFileSystemHelper, pClock,
        clientWebServiceUrl);
    m_pBoostedCreatureRequest = std::make_shared<game::TBoostedCreatureRequestUploader>(
        std::make_shared<::shared::TJsonDocumentHttpPostSender>(), pFileSystemHelper, pClock,
        clientWebServiceUrl);
    connect(m_pLiveInformationRequest.get(),
        &game::TLiveInformationRequestUploader::newLiveInformationReceived, this,
        &TStartScreenController::liveInformationChanged);
    connect(m_pBoostedCreatureRequest.get(), &game::TBoostedCreatureRequestUploader::boostedCreatureReceived,
        this, &TStartScreenController::boostedCreatureRaceChanged);
}

void TStartScreenController::onStartScreenShown()
{
    updateHint();
    if (m_pLiveInformationRequest) {
        // Asks at once because the refresh timer first fires after a full interval. The boosted
        // creatures below have no timer started here and are requested once per showing.
        m_pLiveInformationRequest->requestUpdate();
        m_pLiveInformationRequest->getRefreshTimer().start(
            game::TLiveInformationRequestUploader::RefreshIntervalMilliseconds);
    }
    if (m_pBoostedCreatureRequest)
        m_pBoostedCreatureRequest->requestUpdate();
}

void TStartScreenController::onGameScreenShown()
{
    // Ends the periodic refresh that onStartScreenShown began; the last figures stay readable
    // through the getters.
    if (m_pLiveInformationRequest)
        m_pLiveInformationRequest->getRefreshTimer().stop();
}

int TStartScreenController::onlinePlayerCount() const
{
    return m_pLiveInformationRequest ? m_pLiveInformationRequest->getPlayersOnline() : 0;
}

int TStartScreenController::twitchStreamCount() const
{
    return m_pLiveInformationRequest ? m_pLiveInformationRequest->getTwitchStreams() : 0;
}

int TStartScreenController::twitchViewerCount() const
{
    return m_pLiveInformationRequest ? m_pLiveInformationRequest->getTwitchViewers() : 0;
}

int TStartScreenController::youTubeStreamCount() const
{
    return m_pLiveInformationRequest ? m_pLiveInformationRequest->getGamingYoutubeStreams() : 0;
}

int TStartScreenController::youTubeViewerCount() const
{
    return m_pLiveInformationRequest ? m_pLiveInformationRequest->getGamingYoutubeViewers() : 0;
}

int TStartScreenController::boostedCreatureRace() const
{
    return m_pBoostedCreatureRequest ? m_pBoostedCreatureRequest->getBoostedCreatureRaceId() : 0;
}

int TStartScreenController::boostedBossRace() const
{
    return m_pBoostedCreatureRequest ? m_pBoostedCreatureRequest->getBoostedBossRaceId() : 0;
}

QString TStartScreenController::boostedCreatureName() const
{
    return raceName(boostedCreatureRace());
}

QString TStartScreenController::boostedBossName() const
{
    return raceName(boostedBossRace());
}

std::int64_t TStartScreenController::currentSeconds() const
{
    // Whole seconds since the epoch. Without a clock service the system clock steps in, so the
    // method works before setHintServices.
    return m_pClock ? m_pClock->getCurrentTimeMilliseconds() / 1000 : QDateTime::currentSecsSinceEpoch();
}

QDateTime TStartScreenController::currentServerTime() const
{
    return toServerTime(m_pClock ? m_pClock->getCurrentDateTime() : QDateTime::currentDateTimeUtc());
}

void TStartScreenController::updateHint()
{
    // The unsigned cast also covers a clock that was set back: a difference of -5 becomes
    // 4294967291, which exceeds the limit and leads to a fresh download. At exactly 3599 seconds
    // the cache is still used.
    const auto sinceDownload = static_cast<std::uint32_t>(currentSeconds() - m_LastHintDownloadTime);
    // The download answers later through the success or failure slot, so the texts on screen stay
    // as they are until then. Without a pool the cache is the only source.
    if (sinceDownload > HintCacheSeconds && m_pHintDownloadPool)
        m_pHintDownloadPool->requestDownload(m_HintsUrl);
    else
        selectRandomHintFromCache();
}

void TStartScreenController::selectRandomHintFromCache()
{
    const QDateTime now = m_pClock ? m_pClock->getCurrentDateTime().toUTC() : QDateTime::currentDateTimeUtc();
    const std::optional<::shared::THint> hint = selectHint(m_HintCache, now);
    // With nothing to show, the present texts remain.
    if (!hint)
        return;
    setHintTexts(hint->title.isEmpty() ? qtTrId("hint_area_title") : hint->title,
        hint->richText.isEmpty() ? qtTrId("default_hint") : shownHintText(hint->richText));
}

void TStartScreenController::onHintDownloadSuccess(const QUrl &Url, const QByteArray &Data)
{
    // Results for other addresses, such as an earlier m_HintsUrl, are ignored.
    if (Url != m_HintsUrl)
        return;
    m_HintCache = parseHints(Data);
    selectRandomHintFromCache();
    // Set only on success, so after a failed download updateHint does not take the cache for fresh
    // and asks again at the next showing.
    m_LastHintDownloadTime = static_cast<std::int32_t>(currentSeconds());
}

void TStartScreenController::onHintDownloadFailed(
    const QUrl &Url, QNetworkReply::NetworkError Code, const QString &ErrorString)
{
    Q_UNUSED(Code)
    Q_UNUSED(ErrorString)
    if (Url != m_HintsUrl)
        return;
    // Replaces the shown texts only; hints cached by an earlier download are kept.
    setHintTexts(qtTrId("hint_area_title"), qtTrId("default_hint"));
}

void TStartScreenController::setHintTexts(const QString &title, const QString &richText)
{
    // Title and text are compared separately, so choosing the same hint again emits nothing and
    // spares the view a needless update.
    if (title != m_HintAreaTitle) {
        m_HintAreaTitle = title;
        emit hintAreaTitleChanged();
    }
    if (richText != m_HintAreaRichText) {
        m_HintAreaRichText = richText;
        emit hintAreaRichTextChanged();
    }
}

void TStartScreenController::clearEventSchedule()
{
    // The order matters: the members are emptied first, then the signal lets bindings reread the
    // empty lists, and only then are the old entries deleted. Deleting earlier would leave the
    // view with dangling pointers.
    const QList<QObject *> oldCurrent = std::exchange(m_CurrentEvents, {});
    const QList<QObject *> oldUpcoming = std::exchange(m_UpcomingEvents, {});
    m_CurrentSeasonalTooltip.clear();
    m_UpcomingSeasonalTooltip.clear();
    emit eventScheduleChanged();
    qDeleteAll(oldCurrent);
    qDeleteAll(oldUpcoming);
}

void TStartScreenController::onEventScheduleUpdated(const news::EventList &EventList)
{
    // The timer slot passes m_Events itself as the argument, so clearEventSchedule must not empty
    // that member, or the schedule would be lost before it is computed.
    clearEventSchedule();
    m_Events = EventList;
    const TEventSchedulePreview preview = computeEventSchedulePreview(m_Events, currentServerTime());
    m_NewEventToday = preview.newEventToday;
    m_CurrentEvents = makeEventEntries(preview.current);
    m_UpcomingEvents = makeEventEntries(preview.upcoming);
    m_CurrentSeasonalTooltip = preview.currentSeasonalTooltip;
    m_UpcomingSeasonalTooltip = preview.upcomingSeasonalTooltip;
    m_CurrentTooltip = preview.currentTooltip;
    m_UpcomingTooltip = preview.upcomingTooltip;
    // Second signal of an update, after the one for the emptied lists. It comes last so that
    // listeners find lists, tooltips and the new event flag all from the same computation.
    emit eventScheduleChanged();
}

void TStartScreenController::onEventsSchedulePreviewUpdateTimerTimeout()
{
    const bool beforeSave = currentServerTime().time() < serverSaveTime();
    // Reacts only to the step across the save: a tick at 09:59:58 followed by one at 10:00:04
    // recomputes once, and later ticks do nothing. Midnight needs no such step for the lists, as
    // the same events are current and upcoming on either side of it.
    if (m_BeforeServerSave && !beforeSave)
        onEventScheduleUpdated(m_Events);
    m_BeforeServerSave = beforeSave;
}

} // namespace dravo::news
