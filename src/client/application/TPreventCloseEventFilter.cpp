/*
 * While enabled, swallows Close events and emits preventedClose() instead; other events pass on.
 */
#include "client/application/TPreventCloseEventFilter.h"

#include <QEvent>

namespace dravo::client {

bool TPreventCloseEventFilter::eventFilter(QObject *, QEvent *pEvent)
{
    if (!m_enabled || pEvent->type() != QEvent::Close)
        return false;
    emit preventedClose();
    return true;
}

} // namespace dravo::client
