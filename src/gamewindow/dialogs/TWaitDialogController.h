#pragma once

#include "gamewindow/dialogs/TDialogControllerBase.h"
#include "shared/valuetypes/TimeTypes.h"

#include <QString>
#include <QTimer>

#include <cstdint>
#include <functional>

namespace dravo::gamewindow {

// A countdown with a progress bar and an abort button: the login queue, the
// ping timeout and the pause before reconnecting.
class TWaitDialogController : public TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QString dialogText READ dialogText CONSTANT)
    Q_PROPERTY(QString dialogCaption READ dialogCaption CONSTANT)
    Q_PROPERTY(double fillPercentage READ fillPercentage NOTIFY remainingWaitDurationChanged)
    Q_PROPERTY(QString waitTextWithRemainingDuration READ waitTextWithRemainingDuration NOTIFY
            remainingWaitDurationChanged)

public:
    static constexpr int TickIntervalMilliseconds = 100;

    TWaitDialogController(QQmlEngine *pEngine, QQuickItem *pDialogParentItem);

    void createDialog() override;
    void closeDialog() override;

    // `waitTextTemplate` takes the remaining time for its first placeholder.
    void startWait(const QString &caption, const QString &text, const QString &waitTextTemplate,
        ::shared::TMilliseconds duration);

    const QString &dialogText() const { return m_Text; }
    const QString &dialogCaption() const { return m_Caption; }
    double fillPercentage() const;
    QString waitTextWithRemainingDuration() const;
    ::shared::TMilliseconds remainingDuration() const { return m_RemainingDuration; }
    bool isWaiting() const { return m_Timer.isActive(); }
    // The countdown measures real elapsed time on a monotonic clock, so a busy
    // event loop or a changed system time neither stretches nor skips it.
    void setMonotonicClock(std::function<std::int64_t()> monotonicMilliseconds);

    Q_INVOKABLE void abortWait();

signals:
    void waitTimeElapsed();
    void waitAborted();
    void remainingWaitDurationChanged();

protected slots:
    void reduceRemainingWaitDurationByOneSecond();

private:
    QString m_Caption;
    QString m_Text;
    QString m_WaitTextTemplate;
    ::shared::TMilliseconds m_TotalDuration = 0;
    ::shared::TMilliseconds m_RemainingDuration = 0;
    QTimer m_Timer;
    std::function<std::int64_t()> m_MonotonicClock;
    std::int64_t m_StartedAt = 0;
};

} // namespace dravo::gamewindow
