/*
 * Emits preventAutoClose for key, wheel and mouse button events and hands each event to
 * QObject::eventFilter, which returns false and so swallows nothing; mere mouse movement does not
 * count.
 */
#include "gamewindow/dialogs/TPreventAutoCloseEventFilter.h"

#include <QEvent>

namespace dravo::gamewindow {

bool TPreventAutoCloseEventFilter::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    switch (pEvent->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        emit preventAutoClose();
        break;
    default:
        break;
    }
    return QObject::eventFilter(pWatched, pEvent);
}

} // namespace dravo::gamewindow
