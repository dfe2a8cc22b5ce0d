/*
 * Passes the parent on to QQuickItem and sets no content flag.
 */
#include "qmlcomponents/items/TTargetSelectionQuickItem.h"

namespace dravo::qmlcomponents {

TTargetSelectionQuickItem::TTargetSelectionQuickItem(QQuickItem *pParent)
    : QQuickItem(pParent)
{
}

} // namespace dravo::qmlcomponents
