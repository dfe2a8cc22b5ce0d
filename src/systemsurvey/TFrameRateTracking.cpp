/*
 * Switches the collection of frame-rate and option statistics on and off and passes frames,
 * session starts and dialog changes to the collectors. An existing collector object means its
 * tracking is active, so each handler tests the pointer first and does nothing when it is null.
 * One timer closes a sampling period and a second uploads the samples gathered so far. Tracking
 * should be active before the session connects, because the names and the options are handed over
 * only at that moment.
 */
#include "systemsurvey/TFrameRateTracking.h"

#include "config/clientoptions/TClientOptions.h"
#include "config/dravoconfig/TDravoConfig.h"
#include "shared/crashhandler/TCrashHandler.h"
#include "shared/network/ServiceUrlPolicy.h"
#include "shared/webservice/TJsonDocumentHttpPostSender.h"
#include "shared/webservice/TJsonDocumentUploaderBase.h"
#include "systemsurvey/FPSDropsLogger.h"
#include "systemsurvey/TClientOptionsUploader.h"
#include "systemsurvey/TFPSHistory.h"

#include <QSettings>

#include <utility>

namespace systemsurvey {

namespace {
// Each uploader reacts to every reply of its sender, so each has its own.
std::shared_ptr<::shared::TJsonDocumentUploaderBase> makeUploader()
{
    return std::make_shared<::shared::TJsonDocumentUploaderBase>(
        std::make_shared<::shared::TJsonDocumentHttpPostSender>());
}
} // namespace

TFrameRateTracking::TFrameRateTracking(std::shared_ptr<::shared::IClockService> pClock,
    std::shared_ptr<dravo::config::TDravoConfig> pConfig,
    std::shared_ptr<dravo::config::TClientOptions> pClientOptions, int activeRendererIndex)
    : m_pClock(std::move(pClock))
    , m_pConfig(std::move(pConfig))
    , m_pClientOptions(std::move(pClientOptions))
    , m_activeRendererIndex(activeRendererIndex)
{
    // Both timers repeat, but they are only prepared here; setFpsTrackingActive starts them.
    m_sampleTimer.setSingleShot(false);
    m_uploadTimer.setSingleShot(false);
    connect(&m_sampleTimer, &QTimer::timeout, this, [this] {
        if (m_pHistory)
            m_pHistory->sampleCurrentFPSInformationAndClearFPSCounter();
    });
    connect(&m_uploadTimer, &QTimer::timeout, this, &TFrameRateTracking::uploadHistoryAndClearIt);
}

TFrameRateTracking::~TFrameRateTracking() = default;

QUrl TFrameRateTracking::recipient() const
{
    return m_pConfig->getUrl(QStringLiteral("fpsHistoryRecipient"), QUrl());
}

// The reports name the character, the account and the machine: they go only
// over https or to this machine, and nothing is collected for another address.
bool TFrameRateTracking::hasAcceptableRecipient(const char *what) const
{
    // The text in what serves only the warning below.
    const QUrl url = recipient();
    if (::shared::isAcceptableServiceUrl(url))
        return true;
    // toDisplayString leaves out a password contained in the URL, which keeps it out of the log.
    qWarning().noquote() << "The" << what << "are not collected: their recipient" << url.toDisplayString()
                         << "is neither https nor on this machine";
    return false;
}

void TFrameRateTracking::setFpsTrackingActive(bool active)
{
    if (!active) {
        // Samples not yet uploaded are dropped here, not sent. Whoever wants them delivered has to
        // call uploadHistoryAndClearIt before switching off.
        m_pHistory.reset();
        m_pHistoryController.reset();
        m_pFrameDropsLogger.reset();
        m_sampleTimer.stop();
        m_uploadTimer.stop();
        return;
    }
    // A login that switches tracking on again can come before the end of the
    // session it follows is handled: the history held goes on, so that the
    // session's last samples still go up with its end.
    if (m_pHistory || !hasAcceptableRecipient("frame-rate statistics"))
        return;
    // onFrame reaches this counter through the history, so the frames counted are the ones the
    // sampling timer reads and resets.
    m_pHistory = std::make_shared<TFPSHistory>(std::make_shared<TFPSCounter>(m_pClock), m_pClock);
    // The controller shares the history with m_pHistory; an upload therefore empties the same
    // object that the sampling timer fills.
    m_pHistoryController = std::make_shared<TFPSHistoryController>(
        std::make_shared<TFPSHistoryUploader>(std::make_shared<::shared::TJsonDocumentHttpPostSender>(),
            recipient(), std::make_shared<TFPSHistoryToJsonConverter>()),
        m_pHistory, m_activeRendererIndex);
    QSettings &settings = *m_pConfig->getSettings();
    // The sample rate is already in milliseconds, while the upload rate is in seconds and needs
    // the factor: 60 s become 60000 ms.
    m_sampleTimer.start(static_cast<int>(dravo::config::TDravoConfig::getFpsHistorySampleRateMsec(settings)));
    m_uploadTimer.start(
        static_cast<int>(dravo::config::TDravoConfig::getFpsHistoryUploadRateSec(settings) * 1000));
    // A new logger starts with an empty window, a new warm-up and its initial reporting threshold.
    m_pFrameDropsLogger = std::make_shared<dravo::game::FPSDropsLogger>(
        recipient(), m_pClientOptions, makeUploader(), m_pClock, m_activeRendererIndex);
}

void TFrameRateTracking::setOptionsTrackingActive(bool active)
{
    if (!active) {
        // This also forgets that the options were sent: after switching off and on again, the next
        // session sends them once more.
        m_pOptionsUploader.reset();
        return;
    }
    // An uploader already present is kept, so repeated activation does not cause a second upload.
    if (!m_pOptionsUploader && hasAcceptableRecipient("option statistics"))
        m_pOptionsUploader =
            std::make_shared<dravo::config::TClientOptionsUploader>(recipient(), makeUploader());
}

// The two collectors measure differently: the counter reads the clock itself at this call, so a
// late call shifts its intervals, while the drop logger uses the interval passed in.
void TFrameRateTracking::onFrame(::shared::TMilliseconds newestFrameInterval)
{
    if (m_pHistory)
        m_pHistory->getCounter()->startNewFrame();
    if (m_pFrameDropsLogger)
        m_pFrameDropsLogger->sampleFrameInterval(newestFrameInterval);
}

void TFrameRateTracking::onSessionConnected(
    const QString &characterName, const QString &worldName, const QString &account)
{
    // The logger keeps these names for all later reports until another session replaces them.
    if (m_pFrameDropsLogger) {
        m_pFrameDropsLogger->setCharacterName(characterName);
        m_pFrameDropsLogger->setWorldName(worldName);
    }
    // Called at every session start; the uploader itself lets only the first call through.
    if (m_pOptionsUploader)
        m_pOptionsUploader->sendOnce(*m_pClientOptions, ::shared::computeMachineIdentifier(), account);
}

// Empties only the window of the drop logger; the counter and the history keep their data.
void TFrameRateTracking::discardFrameDropSamples()
{
    if (m_pFrameDropsLogger)
        m_pFrameDropsLogger->clearWindow();
}

void TFrameRateTracking::uploadHistoryAndClearIt()
{
    // Sends only finished samples. Frames counted since the last tick of the sampling timer stay
    // in the counter and go into the next sample.
    if (m_pHistoryController)
        m_pHistoryController->uploadHistoryAndClearIt();
}

void TFrameRateTracking::onDialogVisibleChanged(bool Visible)
{
    // Only the drop logger pauses for a dialog; the frame-rate history goes on counting.
    if (m_pFrameDropsLogger)
        m_pFrameDropsLogger->onDialogVisibleChanged(Visible);
}

} // namespace systemsurvey
