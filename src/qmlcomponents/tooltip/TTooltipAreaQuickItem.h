#pragma once

#include "qmlcomponents/tooltip/TManualTooltipAreaQuickItem.h"

#include <QTimer>

namespace dravo::qmlcomponents {

// Tells every automatic tooltip area to close its tooltip, so that at most
// one is open at a time.
class TTooltipAreaGlobal : public QObject {
    Q_OBJECT

public:
    static TTooltipAreaGlobal &instance();

signals:
    void closeTooltips();
};

// Shows its tooltip once the pointer has rested over it for delayInMs; a
// move, leaving, a click, the wheel or a key closes it again ("TooltipArea").
class TTooltipAreaQuickItem : public TManualTooltipAreaQuickItem {
    Q_OBJECT
    Q_PROPERTY(int delayInMs READ delayInMs WRITE setDelayInMs NOTIFY showTooltipDelayMsChanged)
    Q_PROPERTY(bool autoShow READ autoShow WRITE setAutoShow NOTIFY autoShowChanged)

public:
    explicit TTooltipAreaQuickItem(QQuickItem *pParent = nullptr);
    ~TTooltipAreaQuickItem() override;

    int delayInMs() const { return m_ShowTooltipTimer.interval(); }
    void setDelayInMs(int delay);
    bool autoShow() const { return m_AutoShow; }
    void setAutoShow(bool value);

    Q_INVOKABLE void showTooltip() override;

signals:
    void showTooltipDelayMsChanged();
    void autoShowChanged();
    void hoverEnter();
    void hoverLeave();

protected:
    bool event(QEvent *pEvent) override;
    void hoverEnterEvent(QHoverEvent *pEvent) override;
    void hoverMoveEvent(QHoverEvent *pEvent) override;
    void hoverLeaveEvent(QHoverEvent *pEvent) override;

    // While set, showTooltip shows nothing.
    bool m_isTooltipContentEmpty = false;

private slots:
    void onTimerTimeout();
    void onHideTooltipThroughSignal();
    void internalHideTooltip(bool ThroughGlobalSignal);

private:
    void acceptPointer(bool accept);

    ::shared::TQtConnectionManager m_Connections;
    QTimer m_ShowTooltipTimer;
    bool m_AutoShow = true;
};

} // namespace dravo::qmlcomponents
