/*
 * Creates a tooltip item from the delegate on showTooltip() and places it in window coordinates
 * beside an anchor point. At most one item exists at a time, and m_pTooltipItem being set is what
 * "visible" means here. Showing, resizing, a changed side and an explicit request all lead to the
 * same placement method. Its result, whether the tooltip covers the anchor, decides about the
 * mouse grab after a resize. Hiding drops the connections before the item goes.
 */
#include "qmlcomponents/tooltip/TManualTooltipAreaQuickItem.h"

#include <QCursor>
#include <QLoggingCategory>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>

namespace dravo::qmlcomponents {
namespace {

// Tooltips lie above everything else of the window.
constexpr qreal TooltipZ = 9999;

} // namespace

TManualTooltipAreaQuickItem::TManualTooltipAreaQuickItem(QQuickItem *pParent)
    : QQuickItem(pParent)
{
}

TManualTooltipAreaQuickItem::~TManualTooltipAreaQuickItem()
{
    m_TooltipConnections.disconnectAll();
    // Goes without tooltipVisibleChanged, unlike hideTooltip(), so no handler is told about an
    // area that is being destroyed.
    removeTooltipItem();
}

void TManualTooltipAreaQuickItem::setDelegate(QQmlComponent *pDelegate)
{
    if (m_pDelegate == pDelegate)
        return;
    // A shown item came from the old delegate, so it has to go before the new one is set.
    hideTooltip();
    m_pDelegate = pDelegate;
    emit delegateChanged();
}

void TManualTooltipAreaQuickItem::setPositionCallback(const QJSValue &callback)
{
    m_PositionCallback = callback;
    emit positionCallbackChanged();
}

void TManualTooltipAreaQuickItem::setShowAbovePosition(bool value)
{
    if (m_ShowAbovePosition == value)
        return;
    m_ShowAbovePosition = value;
    // A visible tooltip changes sides at once.
    if (m_pTooltipItem != nullptr)
        calculateTooltipPositionAndReturnsIfItContainsCursor();
    emit showAbovePositionChanged();
}

void TManualTooltipAreaQuickItem::showTooltip()
{
    // The delegate is a QPointer and reads as null once the component has been deleted. A second
    // call while a tooltip is shown does nothing.
    if (window() == nullptr || !isEnabled() || m_pDelegate == nullptr || m_pTooltipItem != nullptr)
        return;
    // Creation is split in two so that beforeTooltipShow falls between beginCreate and
    // completeCreate, when the object can be filled before its Component.onCompleted runs.
    QObject *pObject = m_pDelegate->beginCreate(qmlContext(this));
    auto *pItem = qobject_cast<QQuickItem *>(pObject);
    if (pItem == nullptr) {
        if (m_pDelegate->isError())
            qCritical() << m_pDelegate->errorString();
        // Reached with null after a failed creation, or with an object whose root is no
        // QQuickItem; deleting null is harmless.
        delete pObject;
        return;
    }
    // Set before the signal, so that handlers can reach the new item through tooltipItem().
    m_pTooltipItem = pItem;
    emit beforeTooltipShow();
    // The area owns the item, but the window's content item is its visual parent, which frees it
    // from the area's own position and clipping.
    pItem->setParent(this);
    pItem->setParentItem(window()->contentItem());
    pItem->setZ(TooltipZ);
    m_pDelegate->completeCreate();
    if (m_pDelegate->isError()) {
        qCritical() << m_pDelegate->errorString();
        pItem->deleteLater();
        m_pTooltipItem = nullptr;
        return;
    }
    m_isMouseGrabbed = calculateTooltipPositionAndReturnsIfItContainsCursor();
    m_TooltipConnections.add(connect(
        pItem, &QQuickItem::widthChanged, this, &TManualTooltipAreaQuickItem::onTooltipComponentResized));
    m_TooltipConnections.add(connect(
        pItem, &QQuickItem::heightChanged, this, &TManualTooltipAreaQuickItem::onTooltipComponentResized));
    emit tooltipVisibleChanged();
}

bool TManualTooltipAreaQuickItem::removeTooltipItem()
{
    if (m_pTooltipItem == nullptr)
        return false;
    m_TooltipConnections.disconnectAll();
    // Hidden at once; the item may be inside one of its own handlers.
    m_pTooltipItem->setVisible(false);
    m_pTooltipItem->deleteLater();
    m_pTooltipItem = nullptr;
    if (m_isMouseGrabbed) {
        ungrabMouse();
        m_isMouseGrabbed = false;
    }
    return true;
}

void TManualTooltipAreaQuickItem::hideTooltip()
{
    internalHideTooltip();
}

void TManualTooltipAreaQuickItem::internalHideTooltip()
{
    // A call with no tooltip shown stays silent.
    if (removeTooltipItem())
        emit tooltipVisibleChanged();
}

void TManualTooltipAreaQuickItem::recalculateTooltipPosition()
{
    if (m_pTooltipItem != nullptr)
        calculateTooltipPositionAndReturnsIfItContainsCursor();
}

QPoint TManualTooltipAreaQuickItem::anchorPoint() const
{
    // Both this point and the callback's result are global screen coordinates, since the caller
    // maps them into the window.
    if (m_PositionCallback.isUndefined() || m_PositionCallback.isNull())
        return QCursor::pos();
    QJSValue callback = m_PositionCallback;
    const QJSValue result = callback.call();
    if (result.isError()) {
        qDebug() << "Error while calling positionCallback:" << result.toString() << "in line"
                 << result.property(QStringLiteral("lineNumber")).toInt();
        return QPoint(0, 0);
    }
    return result.toVariant().toPoint();
}

bool TManualTooltipAreaQuickItem::calculateTooltipPositionAndReturnsIfItContainsCursor()
{
    if (m_pTooltipItem == nullptr || window() == nullptr)
        return true;
    // In an 800 x 600 window, a 200 x 50 tooltip for the anchor (700, 590) lands at (600, 540)
    // when shown above and at (600, 550) when shown below. A tooltip larger than the window is
    // held at 0, so its top left corner stays visible.
    const QPoint anchor = window()->mapFromGlobal(anchorPoint());
    const int width = static_cast<int>(m_pTooltipItem->width());
    const int height = static_cast<int>(m_pTooltipItem->height());
    // Wholly inside the window: a tooltip below a point near the bottom edge
    // goes up, as one at the right edge goes left.
    const int y = std::max(
        std::min(m_ShowAbovePosition ? anchor.y() - height : anchor.y(), window()->height() - height), 0);
    const int x = std::max(std::min(anchor.x(), window()->width() - width), 0);
    m_pTooltipItem->setPosition(QPointF(x, y));
    // The edges do not count as covered. In the example the tooltip above ends at y 589 and misses
    // the anchor, while the one below covers it.
    return QRect(x, y, width, height).contains(anchor, true);
}

void TManualTooltipAreaQuickItem::onTooltipComponentResized()
{
    // The old grab is released first, because the new size may uncover the anchor.
    if (m_isMouseGrabbed)
        ungrabMouse();
    m_isMouseGrabbed = calculateTooltipPositionAndReturnsIfItContainsCursor();
    if (m_isMouseGrabbed)
        grabMouse();
}

} // namespace dravo::qmlcomponents
