#include "gamewindow/frame/TClickedOutsideEventFilter.h"

#include <QMouseEvent>
#include <QQuickItem>

namespace dravo::gamewindow {

bool TClickedOutsideEventFilter::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    const QEvent::Type type = pEvent->type();
    const bool click = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
        type == QEvent::MouseButtonDblClick;
    // Only the window's delivery counts: the items on the event's way would
    // report the same click again.
    if (m_pWatchedItem && click && pWatched && pWatched->isWindowType()) {
        const QRectF watchedRect(
            m_pWatchedItem->mapToScene(QPointF(0, 0)), m_pWatchedItem->boundingRect().size());
        if (!watchedRect.contains(static_cast<QMouseEvent *>(pEvent)->windowPos()))
            emit clickedOutside();
    }
    return QObject::eventFilter(pWatched, pEvent);
}

} // namespace dravo::gamewindow
