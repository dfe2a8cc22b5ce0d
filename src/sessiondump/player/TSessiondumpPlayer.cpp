/*
 * Replays a dump in passes: each call of processSessiondump reads the progress clock, applies a
 * pause mark or pending skip, lets the loader hand on packets up to the resulting time and sets
 * the clock to what was reached. The loader's signals are wired in startSessiondump, and passes do
 * nothing until onSessiondumpMetadataLoaded has prepared the replay. Pause marks and skips are
 * only recorded when requested; the next pass acts on them. Server messages go through a filter,
 * while client and scan messages are forwarded directly.
 */
#include "sessiondump/player/TSessiondumpPlayer.h"

#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionValue.h"
#include "proto/GameserverMessage.pb.h"
#include "proto/GameserverMessageExtensions.pb.h"
#include "sessiondump/loader/TSessiondumpAsyncLoader.h"
#include "sessiondump/player/TSessiondumpProgressClockService.h"
#include "shared/clock/TClockService.h"

#include <algorithm>

namespace dravo::sessiondump {

namespace pp = dravo::protobuf::protocol;

namespace sessiondumpplayer {

constexpr int GraphicalEffectsMessageType = 131;
constexpr int TextMessageType = 180;
// Text messages of this mode belong to the recording session only.
constexpr int RecordingOnlyTextMode = 42;
constexpr double FastestSpeedWithEffects = 16.0;
constexpr std::int64_t PassBudgetMilliseconds = 200;

} // namespace sessiondumpplayer

using namespace sessiondumpplayer;

TSessiondumpPlayer::TSessiondumpPlayer(std::shared_ptr<TSessiondumpAsyncLoader> pLoader,
    std::shared_ptr<TSessiondumpProgressClockService> pProgressClock)
    : m_pLoader(std::move(pLoader))
    , m_pProgressClock(std::move(pProgressClock))
{
}

TSessiondumpPlayer::~TSessiondumpPlayer() = default;

const TSessiondumpMetadata &TSessiondumpPlayer::getSessiondumpMetadata() const
{
    static const TSessiondumpMetadata empty;
    return m_pLoader ? m_pLoader->metadata() : empty;
}

std::int64_t TSessiondumpPlayer::getSessiondumpProgress() const
{
    return m_pProgressClock->getProgress();
}

void TSessiondumpPlayer::startSessiondump()
{
    TSessiondumpAsyncLoader *pLoader = m_pLoader.get();
    // A second start would otherwise connect the signals twice and hand on each message twice. The
    // connections are made before startLoading, so no signal it sends is missed.
    m_Connections.disconnectAll();
    m_Connections.add(connect(pLoader, &TSessiondumpAsyncLoader::sessiondumpMetadataLoaded, this,
        &TSessiondumpPlayer::onSessiondumpMetadataLoaded));
    m_Connections.add(
        connect(pLoader, &TSessiondumpAsyncLoader::finished, this, &TSessiondumpPlayer::onSessiondumpLoaded));
    m_Connections.add(connect(pLoader, &TSessiondumpAsyncLoader::gameserverMessageAvailable, this,
        &TSessiondumpPlayer::onGameserverMessageAvailable));
    m_Connections.add(connect(pLoader, &TSessiondumpAsyncLoader::gameclientMessageAvailable, this,
        &TSessiondumpPlayer::gameclientMessageAvailable));
    m_Connections.add(connect(pLoader, &TSessiondumpAsyncLoader::preprocessingMessageAvailable, this,
        &TSessiondumpPlayer::preprocessingMessageAvailable));
    m_Connections.add(connect(pLoader, &TSessiondumpAsyncLoader::sessiondumpBuffered, this,
        &TSessiondumpPlayer::setBufferedTimestamp));
    m_Connections.add(connect(pLoader, &TSessiondumpAsyncLoader::sessiondumpLoadingError, this,
        &TSessiondumpPlayer::sessiondumpLoadingError));
    m_Connections.add(connect(pLoader, &TSessiondumpAsyncLoader::sessiondumpFinished, this,
        &TSessiondumpPlayer::onSessiondumpFinished));
    // Measures the real time a pass takes; the progress clock cannot, because its time follows the
    // play speed.
    m_pRealTimeClock = std::make_unique<::shared::TClockService>(0);
    m_pProgressClock->pauseProgress();
    pLoader->startLoading();
    emit sessiondumpProcessingChanged();
}

void TSessiondumpPlayer::onSessiondumpMetadataLoaded()
{
    const TSessiondumpMetadata &metadata = m_pLoader->metadata();
    m_pProgressClock->pause();
    // Replay time is the time of the recording.
    if (metadata.timestamp.isValid())
        m_pProgressClock->setStartDateTime(metadata.timestamp);
    // The elapsed time is reset before restartProgress, which takes the clock's current time as
    // progress 0 and ends the freeze set in startSessiondump. In the other order progress would be
    // off by the amount of the reset.
    m_pProgressClock->setElapsedTime(0);
    m_pProgressClock->restartProgress();
    m_pLoader->prepareReplay();
    m_pProgressClock->resume();
    // Jumping back starts the replay afresh from its first packet.
    addSkipMarker(0, m_pLoader->firstPacketPosition());
    // Set last, so that no pass runs before the replay is prepared and the marker at 0 exists.
    m_MetadataLoaded = true;
}

void TSessiondumpPlayer::onSessiondumpLoaded()
{
    emit finishedLoadingSessiondump();
}

std::map<std::int64_t, std::uint32_t>::const_iterator TSessiondumpPlayer::markerAt(
    std::int64_t timestamp) const
{
    // With markers at 0 and 60000, time 59999 gives the one at 0 and time 60000 gives its own. An
    // empty map gives end(), which must not be dereferenced.
    auto marker = m_Markers.upper_bound(timestamp);
    return marker == m_Markers.begin() ? marker : std::prev(marker);
}

void TSessiondumpPlayer::processSessiondump()
{
    // A handler of a message handed on may run a nested event loop.
    if (m_Processing || !m_MetadataLoaded)
        return;
    m_Processing = true;
    const std::int64_t oldTimestamp = m_ProcessedTimestamp;
    const std::int64_t startMilliseconds = m_pRealTimeClock->getCurrentTimeMilliseconds();
    m_ProcessedTimestamp = getSessiondumpProgress();

    // With a mark at 5000 and progress at 5012, progress is frozen and put back to 5000. Unless a
    // skip is pending, this pass then hands on no packet later than 5000.
    if (m_PauseTimestamp != NoPauseTimestamp && m_ProcessedTimestamp >= m_PauseTimestamp) {
        m_pProgressClock->pauseProgress();
        m_pProgressClock->setProgress(m_PauseTimestamp);
        m_ProcessedTimestamp = m_PauseTimestamp;
        emit sessiondumpProcessingChanged();
    }

    std::int64_t target = m_ProcessedTimestamp;
    if (m_SkipRequest) {
        const auto current = markerAt(m_ProcessedTimestamp);
        const auto wanted = markerAt(m_SkipRequest->target);
        // A jump is made when the target belongs to another marker or lies behind the replay. With
        // markers at 0 and 60000 and the replay at 70000, a skip to 65000 jumps to 60000 and
        // replays up to 65000; a skip to 80000 needs no jump and runs on from 70000.
        if (wanted != m_Markers.end() && (wanted != current || m_SkipRequest->target < oldTimestamp)) {
            m_pLoader->seek(wanted->second);
            m_pProgressClock->setProgress(wanted->first);
            target = getSessiondumpProgress();
            // Sent before processUntil, so that storages can be cleared before the packets from
            // the marker on arrive.
            emit requestResetOfStorages();
        }
        target = std::max(target, m_SkipRequest->target);
    }

    const std::int64_t before = m_pLoader->lastProcessedPacketTime();
    m_Behind = !m_pLoader->processUntil(target, PassBudgetMilliseconds);
    const std::int64_t after = m_pLoader->lastProcessedPacketTime();

    // No ready packet before the target is left. With none ready at all, nextPacketTime is the
    // largest value, so the skip ends then too.
    if (m_SkipRequest && m_pLoader->nextPacketTime() >= m_SkipRequest->target) {
        // The replay goes on from the target, not from where the skip began.
        m_ProcessedTimestamp = m_SkipRequest->target;
        m_pProgressClock->setProgress(m_ProcessedTimestamp);
        onSkipToMarkerReached();
    }
    if (m_Behind) {
        // Progress falls back to the first packet not yet handed on, so the next pass continues
        // there instead of chasing a clock that ran ahead.
        m_ProcessedTimestamp = m_pLoader->nextPacketTime();
        m_pProgressClock->setProgress(m_ProcessedTimestamp);
        const auto spent = m_pRealTimeClock->getCurrentTimeMilliseconds() - startMilliseconds;
        // Recorded milliseconds replayed per real millisecond: 400 replayed in 200 gives 2.0. A
        // pass too short to measure gives 0.
        m_MeasuredRate = spent > 0 ? static_cast<double>(after - before) / static_cast<double>(spent) : 0.0;
    }
    if (after != before) {
        // Time spent inside the pass does not count as progress, so slow handlers do not make the
        // replay leap forward.
        m_pProgressClock->setProgress(std::max(after, m_ProcessedTimestamp));
        emit sessiondumpPacketsProcessed();
    }
    m_Processing = false;
}

void TSessiondumpPlayer::pauseProcessing()
{
    if (!m_pProgressClock->isProgressRunning())
        return;
    m_pProgressClock->pauseProgress();
    emit sessiondumpProcessingChanged();
}

void TSessiondumpPlayer::resumeProcessing()
{
    // Cleared even when progress already runs; a mark left in place would stop the replay again
    // once progress reaches it.
    m_PauseTimestamp = NoPauseTimestamp;
    if (m_pProgressClock->isProgressRunning())
        return;
    m_pProgressClock->resumeProgress();
    emit sessiondumpProcessingChanged();
}

bool TSessiondumpPlayer::isProcessing() const
{
    return m_pProgressClock->isProgressRunning();
}

void TSessiondumpPlayer::pausePlayspeed()
{
    m_pProgressClock->pause();
    emit paused();
}

void TSessiondumpPlayer::resumePlayspeed()
{
    if (m_pProgressClock->getSpeed() == 0.0)
        m_pProgressClock->resume();
}

void TSessiondumpPlayer::increasePlayspeed()
{
    resumeProcessing();
    setPlayspeed(std::max(2.0 * m_pProgressClock->getSpeed(), 1.0));
}

void TSessiondumpPlayer::setPlayspeed(double speed)
{
    // Written as a negation so that NaN, which fails the comparison, also becomes 0.
    if (!(speed >= 0.0))
        speed = 0.0;
    if (speed == m_pProgressClock->getSpeed())
        return;
    m_pProgressClock->setSpeed(speed);
    emit currentPlayspeedChanged();
}

double TSessiondumpPlayer::getCurrentPlayspeed() const
{
    return m_Behind ? m_MeasuredRate : m_pProgressClock->getSpeed();
}

void TSessiondumpPlayer::skipToTimestamp(std::int64_t target, double speedAfter)
{
    m_SkipRequest = TSessiondumpSkipRequest { target, speedAfter };
    emit skipToMarkerChanged();
}

void TSessiondumpPlayer::cancelSkipTo()
{
    m_SkipRequest.reset();
    emit skipToMarkerChanged();
}

void TSessiondumpPlayer::addSkipMarker(std::int64_t timestamp, std::uint32_t position)
{
    m_Markers[timestamp] = position;
}

void TSessiondumpPlayer::updateSessiondumpDuration(std::int64_t duration)
{
    if (duration <= m_Duration)
        return;
    m_Duration = duration;
    emit sessiondumpInfoChanged();
}

void TSessiondumpPlayer::setBufferedTimestamp(std::int64_t timestamp)
{
    if (timestamp == m_BufferedTimestamp)
        return;
    // Raised first, so that listeners never see more buffered than the duration and
    // getBufferedFraction stays within 0 to 1.
    updateSessiondumpDuration(timestamp);
    if (timestamp > m_BufferedTimestamp) {
        m_BufferedTimestamp = timestamp;
        emit sessiondumpInfoChanged();
    }
}

double TSessiondumpPlayer::getBufferedFraction() const
{
    return m_Duration == 0 ? 0.0 : static_cast<double>(m_BufferedTimestamp) / static_cast<double>(m_Duration);
}

void TSessiondumpPlayer::onSkipToMarkerReached()
{
    if (!m_SkipRequest)
        return;
    const double speedAfter = m_SkipRequest->speedAfter;
    // Cleared before the speed changes, so listeners to currentPlayspeedChanged already find
    // isSkipping false.
    m_SkipRequest.reset();
    setPlayspeed(speedAfter);
    emit skipToMarkerChanged();
}

void TSessiondumpPlayer::onSessiondumpFinished()
{
    pauseProcessing();
    // Both stops are now set: resumeProcessing alone leaves the speed at 0, while
    // increasePlayspeed lifts both.
    setPlayspeed(0.0);
    emit finished();
}

void TSessiondumpPlayer::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getActionType()) {
    case input::EGameActionType::PauseSessiondump:
        m_HeldByPlayer = true;
        pauseProcessing();
        break;
    case input::EGameActionType::ResumeSessiondump:
        m_HeldByPlayer = false;
        resumeProcessing();
        break;
    case input::TGameActionSessiondumpSkipTo::ActionType:
        // The speed afterwards is at most 1: a skip begun at speed 8 ends at 1, one begun at 0.5
        // or 0 keeps that speed.
        if (const auto *pSkip = dynamic_cast<const input::TGameActionSessiondumpSkipTo *>(pGameAction.get()))
            skipToTimestamp(pSkip->getValue(), std::min(m_pProgressClock->getSpeed(), 1.0));
        break;
    default:
        break;
    }
}

void TSessiondumpPlayer::onGameserverMessageAvailable(
    std::shared_ptr<pp::GameserverMessage> pGameserverMessage)
{
    const int type = pGameserverMessage->type();
    // Only these two types are dropped during a skip or above speed 16; exactly 16 still lets them
    // through. Other types are handed on at any speed, so the state built from them stays
    // complete.
    if ((type == GraphicalEffectsMessageType || type == TextMessageType) &&
        (m_SkipRequest || m_pProgressClock->getSpeed() > FastestSpeedWithEffects))
        return;
    if (type == TextMessageType && pGameserverMessage->HasExtension(pp::gameserver_message) &&
        pGameserverMessage->GetExtension(pp::gameserver_message).mode() == RecordingOnlyTextMode)
        return;
    emit gameserverMessageAvailable(std::move(pGameserverMessage));
}

} // namespace dravo::sessiondump
