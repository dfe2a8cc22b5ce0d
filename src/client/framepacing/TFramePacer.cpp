#include "client/framepacing/TFramePacer.h"

#include "shared/clock/IClockService.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <QWindow>

namespace dravo::client {

namespace {

// Waits this short are slept through: a timer is not that exact.
constexpr std::int64_t LongestSleepMicroseconds = 1999;

} // namespace

TFramePacer::TFramePacer(QWindow *pWindow, std::shared_ptr<::shared::IClockService> pClock, TLimit limit)
    : m_pWindow(pWindow)
    , m_pClock(std::move(pClock))
    , m_limit(std::move(limit))
{
    m_releaseTimer.setSingleShot(true);
    m_releaseTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_releaseTimer, &QTimer::timeout, this, &TFramePacer::releaseFrame);
    if (m_pWindow)
        m_pWindow->installEventFilter(this);
}

TFramePacer::~TFramePacer()
{
    if (m_pWindow)
        m_pWindow->removeEventFilter(this);
}

bool TFramePacer::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    if (pWatched != m_pWindow || pEvent->type() != QEvent::UpdateRequest)
        return false;
    return holdsFrame();
}

bool TFramePacer::holdsFrame()
{
    const std::optional<int> limit = m_limit();
    if (!limit)
        return false;
    // Requests while one is held join it: the held frame draws them all.
    if (m_releaseTimer.isActive())
        return true;
    const std::optional<std::int64_t> wait =
        m_limiter.remainingWait(m_pClock->getCurrentTimeMicroseconds(), *limit);
    if (wait && *wait > LongestSleepMicroseconds) {
        m_releaseTimer.start(static_cast<int>(*wait / 1000));
        return true;
    }
    if (wait)
        QThread::usleep(static_cast<unsigned long>(*wait));
    m_limiter.moveToSlot(m_pClock->getCurrentTimeMicroseconds());
    return false;
}

void TFramePacer::releaseFrame()
{
    if (!m_pWindow)
        return;
    // Through the filter again: a timer that fired early holds it once more.
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(m_pWindow, &request);
}

} // namespace dravo::client
