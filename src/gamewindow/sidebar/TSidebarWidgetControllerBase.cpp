/*
 * Builds the widget's QML item, reads and writes its properties by name, and turns its signals
 * into signals of the controller. A manual resize restarts a timer whose timeout emits
 * contentSizeChanged, while folding or unfolding emits it at once; either way saveWidgetOptions
 * follows through a queued connection. The item pointer is the shared state: it becomes null when
 * the item is destroyed, so the methods test it before use.
 */
#include "gamewindow/sidebar/TSidebarWidgetControllerBase.h"

#include "gamewindow/cursor/TMouseCursorController.h"
#include "gamewindow/frame/QuickItemFactory.h"

#include <QMetaObject>
#include <QQuickItem>

namespace dravo::gamewindow {

TSidebarWidgetControllerBase::TSidebarWidgetControllerBase(
    const QUrl &qmlUrl, QQuickItem *pGameWindowQuickItem, QQmlEngine *pEngine)
    : m_pGameWindowQuickItem(pGameWindowQuickItem)
    , m_pEngine(pEngine)
{
    m_pWidgetItem = createQuickItem(qmlUrl, pEngine, nullptr, this);
    // The timer restarts with each resize step, so a size counts as settled after 100 ms without
    // one: steps at 0, 60 and 120 ms give one timeout at about 220 ms.
    m_ResizeTimer.setInterval(100);
    m_ResizeTimer.setSingleShot(true);
    // Held for the whole time after the last resize step.
    m_ResizeTimer.setTimerType(Qt::PreciseTimer);
    m_OwnConnections.add(
        connect(&m_ResizeTimer, &QTimer::timeout, this, &TSidebarWidgetControllerBase::contentSizeChanged));
    // Saved on the next turn of the event loop, once the size has settled.
    m_OwnConnections.add(connect(this, &TSidebarWidgetControllerBase::contentSizeChanged, this,
        &TSidebarWidgetControllerBase::saveWidgetOptions, Qt::QueuedConnection));
    m_OwnConnections.add(connect(
        m_pWidgetItem, &QObject::destroyed, this, &TSidebarWidgetControllerBase::onWidgetQuickItemDestroyed));
    // These connects go by name because QQuickItem, the static type, declares no such signals. A
    // name that does not match gives a warning at run time, not a compile error.
    m_OwnConnections.add(
        connect(m_pWidgetItem, SIGNAL(maximizedChanged()), this, SIGNAL(contentSizeChanged())));
    m_OwnConnections.add(
        connect(m_pWidgetItem, SIGNAL(manuallyResizing()), this, SLOT(onManuallyResizing())));
    m_OwnConnections.add(
        connect(m_pWidgetItem, SIGNAL(positionInSidebarChanged()), this, SIGNAL(positionInSidebarChanged())));
}

TSidebarWidgetControllerBase::~TSidebarWidgetControllerBase()
{
    // The connections go first, so neither hiding the item nor its later destruction reaches a
    // controller that is being destroyed.
    m_OwnConnections.disconnectAll();
    m_ResizeTimer.stop();
    if (m_pWidgetItem) {
        m_pWidgetItem->setVisible(false);
        m_pWidgetItem->setParentItem(nullptr);
        // Deleted later: the item can be inside one of its own signal handlers.
        m_pWidgetItem->setParent(nullptr);
        m_pWidgetItem->deleteLater();
        m_pWidgetItem = nullptr;
    }
}

void TSidebarWidgetControllerBase::hideWidget()
{
    if (m_pWidgetItem)
        m_pWidgetItem->setVisible(false);
}

void TSidebarWidgetControllerBase::showWidget()
{
    if (m_pWidgetItem)
        m_pWidgetItem->setVisible(true);
}

void TSidebarWidgetControllerBase::setParentSidebarId(TSidebarID sidebarId)
{
    if (sidebarId == m_ParentSidebarId)
        return;
    // Stored before the signal, so a slot that reads the id back gets the new one.
    m_ParentSidebarId = sidebarId;
    emit sidebarIdChanged();
}

QVariant TSidebarWidgetControllerBase::itemProperty(const char *name) const
{
    // Without an item the invalid QVariant converts to 0 or false; callers that need another
    // default test the item themselves.
    return m_pWidgetItem ? m_pWidgetItem->property(name) : QVariant();
}

void TSidebarWidgetControllerBase::setItemProperty(const char *name, const QVariant &value)
{
    if (m_pWidgetItem)
        m_pWidgetItem->setProperty(name, value);
}

void TSidebarWidgetControllerBase::applyInitialContentHeight()
{
    if (m_pWidgetItem)
        QMetaObject::invokeMethod(m_pWidgetItem, "applyInitialContentHeight");
}

int TSidebarWidgetControllerBase::widgetIdentifier() const
{
    // Tested here as well, since the 0 of an invalid QVariant could pass for a real row.
    return m_pWidgetItem ? itemProperty("identifier").toInt() : -1;
}

void TSidebarWidgetControllerBase::setMinContentHeight(int height)
{
    setItemProperty("minContentHeight", height);
}

void TSidebarWidgetControllerBase::setMaxContentHeight(int height)
{
    setItemProperty("maxContentHeight", height);
}

void TSidebarWidgetControllerBase::setInitialContentHeight(int height)
{
    // An active timer means a resize step came within the last 100 ms. The height is then dropped,
    // not kept for later.
    if (!m_pWidgetItem || height <= 0 || m_ResizeTimer.isActive())
        return;
    setItemProperty("initialContentHeight", height);
    applyInitialContentHeight();
}

void TSidebarWidgetControllerBase::setMaximized(bool maximized)
{
    if (!m_pWidgetItem)
        return;
    // Unlike maximizeWidget and minimizeWidget, which set the flag alone, this also has the item
    // apply its initial height again.
    setItemProperty("maximized", maximized);
    applyInitialContentHeight();
}

void TSidebarWidgetControllerBase::setInitialContentHeightAndMaximized(int height, bool maximized)
{
    if (!m_pWidgetItem || height <= 0 || m_ResizeTimer.isActive())
        return;
    // Both properties are set before the single apply, so the item never applies the new height
    // with the old fold state.
    setItemProperty("maximized", maximized);
    setItemProperty("initialContentHeight", height);
    applyInitialContentHeight();
}

void TSidebarWidgetControllerBase::minimizeWidget()
{
    setItemProperty("maximized", false);
}

void TSidebarWidgetControllerBase::maximizeWidget()
{
    setItemProperty("maximized", true);
}

int TSidebarWidgetControllerBase::neededHeight() const
{
    if (!m_pWidgetItem)
        return DefaultNeededHeight;
    // The first positive value wins: initialHeight 0 and minHeight 80 give 80, both 0 give 57. A
    // property the item lacks reads as 0 and falls through.
    const int initialHeight = itemProperty("initialHeight").toInt();
    if (initialHeight > 0)
        return initialHeight;
    const int minHeight = itemProperty("minHeight").toInt();
    return minHeight > 0 ? minHeight : DefaultNeededHeight;
}

int TSidebarWidgetControllerBase::maximizedContentHeight() const
{
    return m_pWidgetItem ? itemProperty("maximizedContentHeight").toInt() : 0;
}

bool TSidebarWidgetControllerBase::isMaximized() const
{
    return m_pWidgetItem ? itemProperty("maximized").toBool() : true;
}

void TSidebarWidgetControllerBase::handleGameAction(std::shared_ptr<input::IGameAction>) { }

void TSidebarWidgetControllerBase::onCloseClicked()
{
    // Goes through the virtual onRequestClose, as onSidebarDestroyed does, so one override covers
    // both.
    onRequestClose();
}

void TSidebarWidgetControllerBase::onRequestClose()
{
    emit widgetClosed();
}

void TSidebarWidgetControllerBase::onRequestMoveToSidebar(int TargetSidebar)
{
    if (TargetSidebar < 0)
        return;
    // The drag ends before the move is announced, while parentSidebarId still names the sidebar
    // being left.
    onSetDragActive(false);
    emit widgetWantsToMoveToSidebar(static_cast<TSidebarID>(TargetSidebar & 0xff), this);
}

void TSidebarWidgetControllerBase::onSetDragActive(bool Active)
{
    emit widgetDragChanged(parentSidebarId(), Active);
}

void TSidebarWidgetControllerBase::onSidebarDestroyed()
{
    if (!m_pWidgetItem)
        return;
    // The item leaves the dying sidebar before anyone hears of the close, and
    // the close is reported once: the owner must not see two closes for one.
    m_pWidgetItem->setParentItem(nullptr);
    onRequestClose();
}

void TSidebarWidgetControllerBase::onWidgetQuickItemDestroyed()
{
    // Cleared before the signal, so a slot that calls back finds no item rather than one already
    // being destroyed.
    m_pWidgetItem = nullptr;
    emit widgetClosed();
}

void TSidebarWidgetControllerBase::onManuallyResizing()
{
    m_ResizeTimer.start();
}

void TSidebarWidgetControllerBase::setCursorToResizeVertical(bool enabled)
{
    if (TMouseCursorController *pCursor = TMouseCursorController::instance())
        pCursor->setResizeVertical(enabled);
}

} // namespace dravo::gamewindow
