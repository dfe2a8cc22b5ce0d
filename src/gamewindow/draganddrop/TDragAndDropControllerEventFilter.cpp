/*
 * Turns raw input seen during an object drag into Qt drag events for the drop area under the
 * cursor. Mouse moves go from eventFilter to trackDropArea, which compares the area it finds with
 * the last one and posts leave, enter or move. A left release adds the confirmation and the drop.
 * An end of the gesture goes through finish, which forgets the last area before it signals the
 * end.
 */
#include "gamewindow/draganddrop/TDragAndDropControllerEventFilter.h"

#include "gamewindow/frame/ItemHitSearch.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QQuickItem>

#include <cmath>

namespace dravo::gamewindow {

const QString TDragAndDropControllerEventFilter::MoveObjectKey =
    QStringLiteral("application/x-move-dravo-object");

TDragAndDropControllerEventFilter::TDragAndDropControllerEventFilter(
    QQuickItem *pGameWindowItem, QObject *pParent)
    : QObject(pParent)
    , m_pGameWindowItem(pGameWindowItem)
    , m_pMimeData(new QMimeData)
{
    // The same key is what trackDropArea searches for, so the area it finds is offered a format
    // that it lists.
    m_pMimeData->setData(MoveObjectKey, QByteArray());
}

TDragAndDropControllerEventFilter::~TDragAndDropControllerEventFilter()
{
    delete m_pMimeData;
}

bool TDragAndDropControllerEventFilter::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    // Emitted for every event that passes, not only for mouse moves, so a slot connected here runs
    // often and has to stay cheap.
    emit dragAndDropMouseCursorPositionChanged();
    // The application delivers one input event to the window and then to each
    // item on its way; only the window's delivery counts, so a release is
    // dropped once.
    const bool windowEvent = pWatched && pWatched->isWindowType();
    switch (pEvent->type()) {
    case QEvent::KeyPress:
        if (windowEvent && static_cast<QKeyEvent *>(pEvent)->key() == Qt::Key_Escape)
            finish();
        break;
    // Not limited to windows: Qt sends this event to the application object, which windowEvent
    // would exclude.
    case QEvent::ApplicationStateChange:
        finish();
        break;
    case QEvent::MouseButtonPress:
        if (windowEvent)
            finish();
        break;
    case QEvent::MouseMove:
        if (windowEvent) {
            const auto *pMouse = static_cast<QMouseEvent *>(pEvent);
            trackDropArea(pMouse->windowPos(), pMouse->modifiers());
        }
        break;
    case QEvent::MouseButtonRelease: {
        if (!windowEvent)
            break;
        const auto *pMouse = static_cast<QMouseEvent *>(pEvent);
        if (pMouse->button() != Qt::LeftButton) {
            finish();
            break;
        }
        // Tracked once more at the release point, so an area reached without a mouse move still
        // gets its enter event before the drop.
        QQuickItem *pDropArea = trackDropArea(pMouse->windowPos(), pMouse->modifiers());
        if (pDropArea) {
            // Emitted before the drop is posted, so the receiver has the modifiers by the time the
            // area handles the drop in the event loop.
            emit dragAndDropConfirmed(pMouse->modifiers());
            const QPointF localPoint = pDropArea->mapFromScene(pMouse->windowPos());
            const QPoint position(static_cast<int>(localPoint.x()), static_cast<int>(localPoint.y()));
            QCoreApplication::postEvent(pDropArea,
                new QDropEvent(position, Qt::MoveAction, m_pMimeData, Qt::LeftButton, pMouse->modifiers()));
            // An area that gets the drop must not get a leave as well; with the area forgotten
            // here, finish posts none.
            forgetLastDropArea(false);
        }
        finish();
        break;
    }
    default:
        break;
    }
    return false;
}

QQuickItem *TDragAndDropControllerEventFilter::trackDropArea(
    const QPointF &windowPosition, Qt::KeyboardModifiers modifiers)
{
    QQuickItem *pFound = nullptr;
    if (m_pGameWindowItem) {
        pFound = findDropAreaAt(windowPosition, m_pGameWindowItem->childItems(),
            QStringLiteral("QQuickDropArea"), { MoveObjectKey });
    }
    // Going from area A straight to B posts a leave to A here and an enter to B below; the next
    // move inside B posts only a drag move.
    if (!pFound || pFound != m_pLastDropArea)
        forgetLastDropArea(true);
    if (!pFound)
        return nullptr;
    const QPointF localPoint = pFound->mapFromScene(windowPosition);
    const QPoint position(static_cast<int>(localPoint.x()), static_cast<int>(localPoint.y()));
    if (pFound == m_pLastDropArea) {
        QCoreApplication::postEvent(
            pFound, new QDragMoveEvent(position, Qt::MoveAction, m_pMimeData, Qt::LeftButton, modifiers));
    } else {
        QCoreApplication::postEvent(
            pFound, new QDragEnterEvent(position, Qt::MoveAction, m_pMimeData, Qt::LeftButton, modifiers));
        m_pLastDropArea = pFound;
        // The last area is a raw pointer, so its destruction has to clear it; the connection is
        // kept so that forgetLastDropArea can cut it.
        m_LastDropAreaConnection = connect(pFound, &QObject::destroyed, this,
            &TDragAndDropControllerEventFilter::onLastFoundDropAreaDestroyed);
    }
    return pFound;
}

void TDragAndDropControllerEventFilter::forgetLastDropArea(bool postLeave)
{
    if (!m_pLastDropArea)
        return;
    if (postLeave)
        QCoreApplication::postEvent(m_pLastDropArea, new QDragLeaveEvent);
    disconnect(m_LastDropAreaConnection);
    m_pLastDropArea = nullptr;
}

void TDragAndDropControllerEventFilter::finish()
{
    forgetLastDropArea(true);
    emit dragAndDropEventFilterFinished();
}

void TDragAndDropControllerEventFilter::onLastFoundDropAreaDestroyed()
{
    // No leave is posted, since the receiver is already being destroyed.
    m_pLastDropArea = nullptr;
}

} // namespace dravo::gamewindow
