/*
 * Finds single long frames in a ring buffer of frame intervals and uploads a JSON record for each
 * one reported. Every sample updates the ring and its running sum; once the ring is full and the
 * warm-up is over, the interval in the middle is compared with the mean of the rest. Judging the
 * middle one means a long frame is looked at only after 99 newer frames have arrived, so the
 * record can describe both sides of it.
 */
#include "systemsurvey/FPSDropsLogger.h"

#include "config/clientoptions/TClientOptions.h"
#include "shared/clock/IClockService.h"
#include "shared/crashhandler/TCrashHandler.h"
#include "shared/webservice/TJsonDocumentUploaderBase.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <utility>

namespace dravo::game {

namespace {
// Tells this record from the frame-rate history, which sends 1, and the options, which send 4
// under the same key.
constexpr int FrameDropDataType = 3;
}

// The start of the warm-up is read through the member m_pClock, as the parameter has been moved
// from; this relies on m_pClock being declared before m_creationTime.
FPSDropsLogger::FPSDropsLogger(QUrl recipient, std::shared_ptr<config::TClientOptions> pClientOptions,
    std::shared_ptr<::shared::TJsonDocumentUploaderBase> pUploader,
    std::shared_ptr<::shared::IClockService> pClock, int activeRendererIndex)
    : m_recipient(std::move(recipient))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pUploader(std::move(pUploader))
    , m_pClock(std::move(pClock))
    , m_activeRendererIndex(activeRendererIndex)
    , m_creationTime(m_pClock->getCurrentTimeMilliseconds())
{
}

FPSDropsLogger::~FPSDropsLogger() = default;

::shared::TMilliseconds FPSDropsLogger::intervalAt(int position) const
{
    return m_window[static_cast<std::size_t>((m_oldest + position) % WindowSize)];
}

// The old intervals stay in the array but are not read again: judging waits until 200 new ones
// have replaced them. The largest reported interval and the warm-up are not reset.
void FPSDropsLogger::clearWindow()
{
    m_oldest = 0;
    m_count = 0;
    m_sum = 0;
}

void FPSDropsLogger::sampleFrameInterval(::shared::TMilliseconds interval)
{
    if (m_paused)
        return;
    if (m_count == WindowSize) {
        // The oldest interval must leave the sum before its slot is overwritten. With m_oldest 0,
        // slot 0 takes the new value and m_oldest becomes 1, so position 199 maps to (1 + 199) %
        // 200 = 0, the newest.
        m_sum -= m_window[static_cast<std::size_t>(m_oldest)];
        m_window[static_cast<std::size_t>(m_oldest)] = interval;
        m_oldest = (m_oldest + 1) % WindowSize;
    } else {
        m_window[static_cast<std::size_t>((m_oldest + m_count) % WindowSize)] = interval;
        ++m_count;
    }
    m_sum += interval;
    // The window also fills during the warm-up, so judging can begin as soon as the minute is
    // over.
    if (m_count < WindowSize || m_pClock->getCurrentTimeMilliseconds() - m_creationTime < WarmUpTime)
        return;
    const ::shared::TMilliseconds spike = intervalAt(SpikePosition);
    // With 199 intervals of 16 ms and a spike of 400 ms the sum is 3584 and the mean (3584 - 400)
    // / 199 = 16. The spike beats both 160 and the initial 300 and is reported; one of 250 ms
    // would fail the second test.
    const double meanOfTheOthers = static_cast<double>(m_sum - spike) / (WindowSize - 1);
    if (static_cast<double>(spike) > SpikeFactor * meanOfTheOthers && spike > m_largestReportedInterval)
        report(spike);
}

void FPSDropsLogger::report(::shared::TMilliseconds spike)
{
    // Raises the bar for the rest of this object's life: after a report of 400 ms, another 400 ms
    // is not reported.
    m_largestReportedInterval = spike;
    ::shared::TMilliseconds before = 0;
    for (int position = 0; position < SpikePosition; ++position)
        before += intervalAt(position);
    ::shared::TMilliseconds after = 0;
    for (int position = SpikePosition + 1; position < WindowSize; ++position)
        after += intervalAt(position);

    using config::EClientOption;
    QJsonObject drop;
    drop.insert(QStringLiteral("dataType"), FrameDropDataType);
    drop.insert(QStringLiteral("clientID"), ::shared::computeMachineIdentifier());
    drop.insert(QStringLiteral("playerPosition"),
        QStringLiteral("%1,%2,%3").arg(m_playerPosition.x).arg(m_playerPosition.y).arg(m_playerPosition.z));
    drop.insert(QStringLiteral("characterName"), m_characterName);
    drop.insert(QStringLiteral("worldName"), m_worldName);
    drop.insert(QStringLiteral("renderer"), config::rendererDisplayName(m_activeRendererIndex));
    drop.insert(QStringLiteral("lightEffectsActive"),
        m_pClientOptions->getBoolOption(EClientOption::lightEffectsEnabled));
    drop.insert(QStringLiteral("frameRateLimitActive"),
        m_pClientOptions->getBoolOption(EClientOption::frameRateLimitEnabled));
    drop.insert(
        QStringLiteral("frameRateLimit"), m_pClientOptions->getIntOption(EClientOption::frameRateLimit));
    drop.insert(QStringLiteral("vsyncActive"), m_pClientOptions->getBoolOption(EClientOption::vSyncEnabled));
    drop.insert(QStringLiteral("durationOfSpike"), static_cast<qint64>(spike));
    drop.insert(QStringLiteral("averageDurationBeforeSpike"), static_cast<qint64>(before / SpikePosition));
    // The spike itself belongs to neither side: 100 intervals lie before it and 200 - 100 - 1 = 99
    // after it.
    drop.insert(QStringLiteral("averageDurationAfterSpike"),
        static_cast<qint64>(after / (WindowSize - SpikePosition - 1)));
    m_pUploader->upload(m_recipient, QJsonDocument(drop));
}

void FPSDropsLogger::onDialogVisibleChanged(bool Visible)
{
    // A repeated signal with the same state changes nothing.
    if (Visible == m_paused)
        return;
    m_paused = Visible;
    // Clearing on the way into the pause keeps frames from before and after the dialog out of one
    // window; afterwards 200 new frames are needed before judging resumes.
    if (m_paused)
        clearWindow();
}

} // namespace dravo::game
