/*
 * Runs a countdown that ends in waitTimeElapsed or, when the player gives up, in waitAborted.
 * startWait notes the start time and arms a single-shot timer; each tick works out the remaining
 * time afresh from the clock and arms the timer again while some is left. Both endings close the
 * dialog before they signal, so a receiver may start the next wait from its handler.
 */
#include "gamewindow/dialogs/TWaitDialogController.h"

#include "shared/textformatting/DurationFormatting.h"

#include <QElapsedTimer>
#include <QUrl>

namespace dravo::gamewindow {

namespace {

std::int64_t monotonicMilliseconds()
{
    // Started on the first call and shared by all wait dialogs; only differences between two
    // readings matter.
    static const QElapsedTimer sinceStart = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return sinceStart.elapsed();
}

} // namespace

TWaitDialogController::TWaitDialogController(QQmlEngine *pEngine, QQuickItem *pDialogParentItem)
    : TDialogControllerBase(pEngine, pDialogParentItem)
    , m_MonotonicClock(&monotonicMilliseconds)
{
    // Single-shot and restarted per tick, so no tick can follow a close.
    m_Timer.setInterval(TickIntervalMilliseconds);
    m_Timer.setSingleShot(true);
    connect(&m_Timer, &QTimer::timeout, this, &TWaitDialogController::reduceRemainingWaitDurationByOneSecond);
}

void TWaitDialogController::createDialog()
{
    createDialogItem(QUrl(QStringLiteral("qrc:/qml/WaitDialog.qml")));
}

void TWaitDialogController::closeDialog()
{
    TDialogControllerBase::closeDialog();
    // Stopping here ties the countdown to the dialog: a close from elsewhere ends the wait without
    // either signal.
    m_Timer.stop();
}

void TWaitDialogController::startWait(const QString &caption, const QString &text,
    const QString &waitTextTemplate, ::shared::TMilliseconds duration)
{
    // The item reads the constant texts when it is made, so an open one is made anew.
    destroyDialog();
    m_Caption = caption;
    m_Text = text;
    m_WaitTextTemplate = waitTextTemplate;
    m_TotalDuration = duration;
    m_RemainingDuration = duration;
    m_StartedAt = m_MonotonicClock();
    createDialog();
    showDialog();
    m_Timer.start();
    emit remainingWaitDurationChanged();
}

double TWaitDialogController::fillPercentage() const
{
    if (m_TotalDuration <= 0)
        return 0.0;
    // A fraction from 0 to 1 rather than a percentage: 5000 ms in total with 3000 left gives 0.4.
    return static_cast<double>(m_TotalDuration - m_RemainingDuration) / static_cast<double>(m_TotalDuration);
}

QString TWaitDialogController::waitTextWithRemainingDuration() const
{
    return m_WaitTextTemplate.arg(dravo::shared::formatMillisecondsAsText(m_RemainingDuration));
}

void TWaitDialogController::abortWait()
{
    m_Timer.stop();
    closeDialog();
    emit waitAborted();
}

void TWaitDialogController::setMonotonicClock(std::function<std::int64_t()> monotonicMilliseconds)
{
    // Must be set before startWait, since the start time and later readings have to come from the
    // same clock.
    m_MonotonicClock = std::move(monotonicMilliseconds);
}

void TWaitDialogController::reduceRemainingWaitDurationByOneSecond()
{
    if (m_RemainingDuration > 0)
        m_RemainingDuration = m_TotalDuration - (m_MonotonicClock() - m_StartedAt);
    if (m_RemainingDuration > 0) {
        m_Timer.start();
        emit remainingWaitDurationChanged();
        return;
    }
    closeDialog();
    emit waitTimeElapsed();
}

} // namespace dravo::gamewindow
