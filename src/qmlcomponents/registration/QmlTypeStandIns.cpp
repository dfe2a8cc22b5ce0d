#include "qmlcomponents/registration/QmlTypeStandIns.h"

namespace dravo::qmlcomponents {

TQmlObjectStandIn::TQmlObjectStandIn(QObject *pParent)
    : QObject(pParent)
{
}

TQuickItemStandIn::TQuickItemStandIn(QQuickItem *pParent)
    : QQuickItem(pParent)
{
}

} // namespace dravo::qmlcomponents
