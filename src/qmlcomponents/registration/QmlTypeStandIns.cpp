/*
 * Builds the placeholder object, which only hands its parent to QObject.
 */
#include "qmlcomponents/registration/QmlTypeStandIns.h"

namespace dravo::qmlcomponents {

TQmlObjectStandIn::TQmlObjectStandIn(QObject *pParent)
    : QObject(pParent)
{
}

} // namespace dravo::qmlcomponents
