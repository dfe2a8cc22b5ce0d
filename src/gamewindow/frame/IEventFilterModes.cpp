/*
 * Picks the route for switching a gesture filter: the modes when there are any, otherwise the
 * application object itself, so callers need no null check.
 */
#include "gamewindow/frame/IEventFilterModes.h"

#include <QCoreApplication>

namespace dravo::gamewindow {

void setGestureFilterInstalled(IEventFilterModes *pModes, QObject *pFilter, bool installed)
{
    if (pModes != nullptr) {
        pModes->setGestureFilterInstalled(pFilter, installed);
        return;
    }
    if (installed)
        QCoreApplication::instance()->installEventFilter(pFilter);
    else
        QCoreApplication::instance()->removeEventFilter(pFilter);
}

} // namespace dravo::gamewindow
