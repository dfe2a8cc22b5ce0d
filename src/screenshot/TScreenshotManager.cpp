/*
 * Collects reasons for a screenshot, grabs the window when asked and passes the image to the
 * backlog or to a writer job. Actions and the backlog timer only set the pending reason;
 * takeScreenshotIfEventIsWainting consumes it and starts the grab, and processReadyScreenshot goes
 * on once the image exists. There is one pending reason, so several events before the next call
 * give one grab. Writer jobs run on other threads and report back through publishGameAction.
 */
#include "screenshot/TScreenshotManager.h"

#include "chat/modes/ChatmessageMode.h"
#include "config/clientoptions/TClientOptions.h"
#include "creatures/creature/TCreature.h"
#include "game/IGameSession.h"
#include "input/gameactions/FeatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionAddTextMessage.h"
#include "input/gameactions/TGameActionTakeManualScreenshot.h"
#include "input/gameactions/TGameActionValue.h"
#include "screenshot/TScreenshotWriter.h"
#include "shared/clock/IClockService.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "sound/trigger/TSoundTriggerData.h"

#include <QDateTime>
#include <QDir>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QtConcurrent>

#include <algorithm>
#include <any>
#include <stdexcept>
#include <utility>

namespace dravo::screenshot {

namespace {

// Used just to look up the colour of the message about a saved screenshot.
constexpr int ScreenshotSavedChatMode = 30;
constexpr sound::TSoundEffectID ScreenshotSavedSound = 2773;

// Ids tell grabs apart while several are outstanding. The counter has no lock, so calls must stay
// on one thread.
std::uint32_t nextScreenshotId()
{
    static std::uint32_t counter = 0;
    return counter++;
}

// Null when the window, the pane or the map item is missing; takeScreenshotIfEventIsWainting then
// grabs the root item instead.
QQuickItem *findGameViewItem(QQuickItem *pGameWindowItem)
{
    if (pGameWindowItem == nullptr)
        return nullptr;
    auto *pPane = pGameWindowItem->findChild<QQuickItem *>(QStringLiteral("mapWindowPane"));
    return pPane != nullptr ? pPane->findChild<QQuickItem *>(QStringLiteral("mapWindow")) : nullptr;
}

} // namespace

// Leaves the backlog timer stopped: there is no session yet, and startBacklogTimerIfNeeded
// requires one.
TScreenshotManager::TScreenshotManager(std::shared_ptr<config::TClientOptions> pClientOptions,
    std::shared_ptr<shared::TDravoFileSystemHelper> pFileSystemHelper,
    std::shared_ptr<::shared::IClockService> pClockService, QQuickItem *pRootItem,
    QQuickItem *pGameWindowItem)
    : m_pClientOptions(std::move(pClientOptions))
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_pClockService(std::move(pClockService))
    , m_pRootItem(pRootItem)
    , m_pGameViewItem(findGameViewItem(pGameWindowItem))
{
    // Writer jobs emit publishGameAction from their own thread, and a queued connection can
    // deliver the argument just if its type is registered under this name.
    qRegisterMetaType<std::shared_ptr<dravo::input::IGameAction>>(
        "std::shared_ptr<dravo::input::IGameAction>");
    m_BacklogTimer.setInterval(BacklogIntervalMilliseconds);
    connect(&m_BacklogTimer, &QTimer::timeout, this, &TScreenshotManager::onBacklockUpdateTriggered);
    connect(m_pClientOptions.get(), &config::TClientOptions::screenshotMangerOptionsChanged, this,
        &TScreenshotManager::onScreenshotMangerOptionsChanged);
}

TScreenshotManager::~TScreenshotManager()
{
    waitForWriters();
}

void TScreenshotManager::waitForWriters()
{
    for (QFuture<void> &writer : m_Writers)
        writer.waitForFinished();
    m_Writers.clear();
}

void TScreenshotManager::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // Frames of two sessions never share a backlog.
    m_BacklogTimer.stop();
    // Also withdraws a capture the timer has asked for; an event or hotkey that is still pending
    // stays.
    clearBacklog();
    m_pGameSession = std::move(pGameSession);
    startBacklogTimerIfNeeded();
}

void TScreenshotManager::startBacklogTimerIfNeeded()
{
    // An active timer is left alone, because start() would begin its interval again.
    if (!m_BacklogTimer.isActive() && m_pGameSession &&
        m_pClientOptions->getBoolOption(config::EClientOption::screenshotsUseBacklog))
        m_BacklogTimer.start();
}

// Notes the reason and leaves the grab to takeScreenshotIfEventIsWainting. The hotkey replaces
// whatever is pending and asks no option. An automatic reason replaces it if its options allow it;
// otherwise the pending one stays. With LevelUp pending, a press of the hotkey leads to one
// screenshot named Hotkey.
void TScreenshotManager::handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    if (pGameAction->getActionType() == input::EGameActionType::TakeManualScreenshot) {
        m_PendingReason = EScreenshotReason::Hotkey;
        return;
    }
    if (pGameAction->getActionType() != input::EGameActionType::TakeAutomaticScreenshot)
        return;
    const auto pAutomatic = std::dynamic_pointer_cast<input::TGameActionTakeAutomaticScreenshot>(pGameAction);
    if (!pAutomatic)
        return;
    const auto reason = static_cast<EScreenshotReason>(pAutomatic->getValue());
    // A backlog capture may fill an empty slot but must not displace an event, which would then
    // never be written.
    if (reason == EScreenshotReason::BacklogCapture && m_PendingReason != EScreenshotReason::None)
        return;
    if (isScreenshotEnabledForReason(*m_pClientOptions, reason))
        m_PendingReason = reason;
}

void TScreenshotManager::onBacklockUpdateTriggered()
{
    if (m_PendingReason == EScreenshotReason::None)
        m_PendingReason = EScreenshotReason::BacklogCapture;
}

void TScreenshotManager::onScreenshotMangerOptionsChanged()
{
    if (!m_pClientOptions->getBoolOption(config::EClientOption::screenshotsUseBacklog)) {
        m_BacklogTimer.stop();
        clearBacklog();
        return;
    }
    // The backlog was already running, so going on would ask for a capture outside its rhythm.
    if (m_BacklogTimer.isActive())
        return;
    // Asks for the first frame now instead of after the first interval of 997 ms.
    onBacklockUpdateTriggered();
    startBacklogTimerIfNeeded();
}

void TScreenshotManager::clearBacklog()
{
    m_Backlog.clear();
    if (m_PendingReason == EScreenshotReason::BacklogCapture)
        m_PendingReason = EScreenshotReason::None;
}

// The result says whether a reason was waiting, not whether the grab worked: true is returned even
// if no grab could be started.
bool TScreenshotManager::takeScreenshotIfEventIsWainting()
{
    if (m_PendingReason == EScreenshotReason::None)
        return false;
    // The reason is cleared before the grab, so a failed grab is not tried again on the next call.
    const EScreenshotReason reason = std::exchange(m_PendingReason, EScreenshotReason::None);
    QQuickItem *pItem = m_pClientOptions->getBoolOption(config::EClientOption::screnshotsOnlyGameWindow) &&
            m_pGameViewItem != nullptr
        ? m_pGameViewItem
        : m_pRootItem;
    m_pCurrentGrabResult = pItem != nullptr ? pItem->grabToImage() : nullptr;
    if (!m_pCurrentGrabResult)
        return true;
    const std::uint32_t id = nextScreenshotId();
    // A list fits because its elements never move: the signal is connected to the element's
    // address, and a QObject cannot be copied or moved.
    m_OutstandingScreenshots.emplace_front(id, m_pCurrentGrabResult, reason);
    // Queued, so that the grab result is no longer delivering its signal when
    // the handling lets it go.
    connect(&m_OutstandingScreenshots.front(), &TOutstandingScreenshot::ready, this,
        &TScreenshotManager::processReadyScreenshot, Qt::QueuedConnection);
    // Tries at once in case the image is already there. If it is not, this call changes nothing
    // and the ready signal brings the next one.
    processReadyScreenshot(id);
    return true;
}

// May run twice for one id, directly and through the signal. Whichever call finds the image
// removes the entry, and a later call finds no entry and returns.
void TScreenshotManager::processReadyScreenshot(unsigned ScreenshotId)
{
    const auto it = std::find_if(m_OutstandingScreenshots.begin(), m_OutstandingScreenshots.end(),
        [ScreenshotId](
            const TOutstandingScreenshot &screenshot) { return screenshot.getId() == ScreenshotId; });
    if (it == m_OutstandingScreenshots.end())
        return;
    QImage image = it->getGrabResult()->image();
    if (image.isNull())
        return;
    // Read before the entry is removed, because the iterator is invalid after that.
    const EScreenshotReason reason = it->getReason();
    // The grab result shares the image's pixels: once it is gone, the text
    // keys go into the image without copying a full window of pixels.
    if (m_pCurrentGrabResult == it->getGrabResult())
        m_pCurrentGrabResult.reset();
    m_OutstandingScreenshots.remove_if([ScreenshotId](const TOutstandingScreenshot &screenshot) {
        return screenshot.getId() == ScreenshotId;
    });
    image.setText(QStringLiteral("Software"), QStringLiteral("Dravo Client"));
    image.setText(QStringLiteral("Creation Time"),
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy:MM:dd hh:mm:ss")));
    if (reason == EScreenshotReason::BacklogCapture) {
        // Asked again here, since the option may have been switched off between the grab and the
        // arrival of its image.
        if (m_pClientOptions->getBoolOption(config::EClientOption::screenshotsUseBacklog)) {
            // With five frames stored, the sixth pushes out the first, leaving frames 2 to 6.
            if (m_Backlog.size() == BacklogCapacity)
                m_Backlog.pop_front();
            m_Backlog.push_back(image);
        }
    } else {
        TScreenshotSeries series;
        // The images run from the oldest frame to the event itself, so a full backlog gives a
        // series of six. The backlog is kept, and a second event soon afterwards can contain some
        // of the same frames.
        series.images.assign(m_Backlog.begin(), m_Backlog.end());
        series.images.push_back(image);
        series.reasonName = getScreenshotReasonName(reason);
        series.characterPart = makeCharacterPart();
        writeScreenshots(series);
    }
}

// Called before the job starts, so the writer thread does not touch the session or the creature.
// Without a session or a living creature object the part is empty and the file name goes without
// it.
QString TScreenshotManager::makeCharacterPart() const
{
    if (!m_pGameSession)
        return {};
    const std::shared_ptr<creatures::TCreature> pCreature = m_pGameSession->getPlayerCreature().lock();
    return pCreature ? makeScreenshotCharacterPart(pCreature->getName()) : QString();
}

void TScreenshotManager::writeScreenshots(const TScreenshotSeries &series)
{
    // Drops the handles of finished jobs, which would otherwise pile up until waitForWriters is
    // called.
    m_Writers.erase(std::remove_if(m_Writers.begin(), m_Writers.end(),
                        [](const QFuture<void> &writer) { return writer.isFinished(); }),
        m_Writers.end());
    // The series is captured by value because the caller's copy ends before the job does. QImage
    // shares its pixels, so this does not duplicate them.
    m_Writers.push_back(QtConcurrent::run([this, series] {
        try {
            // The time in the file names is read when the job runs, which can be later than the
            // grab.
            writeScreenshotSeries(*m_pFileSystemHelper, m_pClockService->getCurrentDateTime(), series);
        } catch (const std::runtime_error &error) {
            const QString text =
                QStringLiteral("Error while writing screenshot. %1").arg(QString::fromUtf8(error.what()));
            qCritical().noquote() << text;
            emit publishGameAction(std::make_shared<input::TGameActionAddTextMessage>(
                input::TGameActionAddTextMessage::SystemChatMessageType, text,
                QColor(input::TGameActionAddTextMessage::ClientErrorColor)));
            // Leaves the job, so that a failure is not followed by the message and sound for a
            // saved screenshot.
            return;
        }
        // Both values go into one arg call, so a percent sign in the second cannot be confused
        // with a placeholder. The message names the folder, not the single files of the series.
        const QString text =
            qtTrId("screenshot_saved")
                .arg(series.reasonName,
                    QDir::toNativeSeparators(m_pFileSystemHelper->getScreenshotsDirectory().path()));
        emit publishGameAction(std::make_shared<input::TGameActionAddTextMessage>(
            input::TGameActionAddTextMessage::SystemChatMessageType, text,
            chat::getChatChannelColor(static_cast<chat::EChatmessageMode>(ScreenshotSavedChatMode))));
        emit publishGameAction(std::make_shared<input::TGameActionSoundTrigger>(
            std::any(sound::TSoundTriggerData(sound::TNumericSound { ScreenshotSavedSound, {}, 0 }))));
    }));
}

} // namespace dravo::screenshot
