#pragma once

#include <QQuickItem>
#include <QString>

namespace dravo::test {

// The item of this name at or below `pItem` in the item tree. Items made by
// repeaters, loaders and views have no QObject parent, so findChild misses them.
inline QQuickItem *findQuickItem(QQuickItem *pItem, const QString &objectName)
{
    if (!pItem || pItem->objectName() == objectName)
        return pItem;
    for (QQuickItem *pChild : pItem->childItems()) {
        if (QQuickItem *pFound = findQuickItem(pChild, objectName))
            return pFound;
    }
    return nullptr;
}

} // namespace dravo::test
