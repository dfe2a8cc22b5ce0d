/*
 * Opens a tooltip once the pointer has been still over the area for the set delay, and closes it
 * on other input. Entering and moving restart a one-shot timer whose timeout calls showTooltip;
 * leaving, and the input seen in event(), close through internalHideTooltip. The areas share one
 * TTooltipAreaGlobal, whose closeTooltips signal goes out before a tooltip opens, so that an open
 * one closes first. With autoShow off, the area takes no pointer input until showTooltip is called
 * from outside.
 */
#include "qmlcomponents/tooltip/TTooltipAreaQuickItem.h"

#include <QMouseEvent>

namespace dravo::qmlcomponents {
namespace {

constexpr int DefaultShowDelay = 500;

bool isMouseEvent(QEvent::Type type)
{
    return type == QEvent::MouseMove || type == QEvent::MouseButtonPress ||
        type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick;
}

bool isKeyOrWheelEvent(QEvent::Type type)
{
    return type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::Wheel;
}

} // namespace

TTooltipAreaGlobal &TTooltipAreaGlobal::instance()
{
    static TTooltipAreaGlobal global;
    return global;
}

TTooltipAreaQuickItem::TTooltipAreaQuickItem(QQuickItem *pParent)
    : TManualTooltipAreaQuickItem(pParent)
{
    acceptPointer(true);
    emit autoShowChanged();
    m_ShowTooltipTimer.setSingleShot(true);
    m_ShowTooltipTimer.setInterval(DefaultShowDelay);
    // Shown once the pointer has rested for the whole delay.
    m_ShowTooltipTimer.setTimerType(Qt::PreciseTimer);
    m_Connections.add(
        connect(&m_ShowTooltipTimer, &QTimer::timeout, this, &TTooltipAreaQuickItem::onTimerTimeout));
    m_Connections.add(connect(&TTooltipAreaGlobal::instance(), &TTooltipAreaGlobal::closeTooltips, this,
        &TTooltipAreaQuickItem::onHideTooltipThroughSignal));
}

TTooltipAreaQuickItem::~TTooltipAreaQuickItem()
{
    // Connections go first, so that neither a timeout nor another area's closeTooltips reaches an
    // item that is being torn down.
    m_Connections.disconnectAll();
    m_ShowTooltipTimer.stop();
    removeTooltipItem();
}

void TTooltipAreaQuickItem::acceptPointer(bool accept)
{
    setAcceptHoverEvents(accept);
    setAcceptedMouseButtons(accept ? Qt::AllButtons : Qt::NoButton);
}

void TTooltipAreaQuickItem::setDelayInMs(int delay)
{
    if (m_ShowTooltipTimer.interval() == delay)
        return;
    m_ShowTooltipTimer.setInterval(delay);
    emit showTooltipDelayMsChanged();
}

void TTooltipAreaQuickItem::setAutoShow(bool value)
{
    if (m_AutoShow == value)
        return;
    m_AutoShow = value;
    acceptPointer(value);
    emit autoShowChanged();
}

void TTooltipAreaQuickItem::showTooltip()
{
    // Reaches this area too, so its own open tooltip is removed before a new one is made. It goes
    // out even when the checks below then show nothing.
    emit TTooltipAreaGlobal::instance().closeTooltips();
    if (window() == nullptr || !isEnabled() || m_isTooltipContentEmpty)
        return;
    // Without autoShow the area is deaf to the pointer; it must listen while the tooltip is open,
    // or no move or click could close it. internalHideTooltip turns this off again.
    if (!m_AutoShow)
        acceptPointer(true);
    TManualTooltipAreaQuickItem::showTooltip();
    if (m_isMouseGrabbed)
        grabMouse();
}

void TTooltipAreaQuickItem::internalHideTooltip(bool ThroughGlobalSignal)
{
    if (tooltipItem() != nullptr) {
        if (!m_AutoShow)
            acceptPointer(false);
        removeTooltipItem();
        emit tooltipVisibleChanged();
    }
    // A call that came from the signal must not raise it again, or the areas would call each other
    // without end.
    if (!ThroughGlobalSignal)
        emit TTooltipAreaGlobal::instance().closeTooltips();
}

void TTooltipAreaQuickItem::onTimerTimeout()
{
    showTooltip();
}

void TTooltipAreaQuickItem::onHideTooltipThroughSignal()
{
    internalHideTooltip(true);
}

void TTooltipAreaQuickItem::hoverEnterEvent(QHoverEvent *pEvent)
{
    TManualTooltipAreaQuickItem::hoverEnterEvent(pEvent);
    pEvent->ignore();
    m_ShowTooltipTimer.start();
    emit hoverEnter();
}

void TTooltipAreaQuickItem::hoverMoveEvent(QHoverEvent *pEvent)
{
    TManualTooltipAreaQuickItem::hoverMoveEvent(pEvent);
    pEvent->ignore();
    // The window repeats the last hover after frames with timestamp 0 while the pointer stands still.
    if (pEvent->timestamp() == 0)
        return;
    internalHideTooltip(false);
    // Restarts the full delay: with 500 ms, entering at 0 and a last move at 300 shows the tooltip
    // at 800.
    m_ShowTooltipTimer.start();
}

void TTooltipAreaQuickItem::hoverLeaveEvent(QHoverEvent *pEvent)
{
    TManualTooltipAreaQuickItem::hoverLeaveEvent(pEvent);
    pEvent->ignore();
    internalHideTooltip(false);
    m_ShowTooltipTimer.stop();
    emit hoverLeave();
}

bool TTooltipAreaQuickItem::event(QEvent *pEvent)
{
    const bool result = TManualTooltipAreaQuickItem::event(pEvent);
    const QEvent::Type type = pEvent->type();
    if (tooltipVisible()) {
        if (type == QEvent::MouseMove) {
            const QPointF local = static_cast<QMouseEvent *>(pEvent)->localPos();
            const int x = qRound(local.x());
            const int y = qRound(local.y());
            // A move inside the area only repositions the tooltip; one outside falls through and
            // closes it. At width 100, x = 100.4 rounds to 100 and is inside, 100.6 is not.
            if (x >= 0 && y >= 0 && x <= width() && y <= height()) {
                recalculateTooltipPosition();
                return result;
            }
        }
        if (isMouseEvent(type) || isKeyOrWheelEvent(type) || type == QEvent::EnabledChange)
            internalHideTooltip(false);
    } else if (m_ShowTooltipTimer.isActive()) {
        // While the delay runs, a move begins it anew, but a click, key or wheel cancels it until
        // the next hover event.
        if (type == QEvent::MouseMove)
            m_ShowTooltipTimer.start();
        else if (isMouseEvent(type) || isKeyOrWheelEvent(type))
            m_ShowTooltipTimer.stop();
    }
    return result;
}

} // namespace dravo::qmlcomponents
