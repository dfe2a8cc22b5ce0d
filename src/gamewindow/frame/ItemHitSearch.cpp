/*
 * Finds the item under a scene point by walking the visual tree from front to back. Both public
 * searches share searchItems and differ only in whether they pass a key list, which is applied as
 * a hit is handed up from child to parent.
 */
#include "gamewindow/frame/ItemHitSearch.h"

#include <QQuickItem>

#include <algorithm>

namespace dravo::gamewindow {

namespace {

bool hasOneOfTheKeys(const QQuickItem *pItem, const QStringList &keys)
{
    if (keys.isEmpty())
        return true;
    const QVariant value = pItem->property("keys");
    if (!value.isValid())
        return false;
    const QStringList itemKeys = value.toStringList();
    return std::any_of(
        keys.cbegin(), keys.cend(), [&itemKeys](const QString &key) { return itemKeys.contains(key); });
}

QQuickItem *searchItems(const QPointF &scenePoint, const QList<QQuickItem *> &items, const QString &className,
    const QStringList *pKeys)
{
    QList<QQuickItem *> sorted = items;
    // Walked backwards below, so equal z keeps the later sibling in front: A, B, C with z 0, 1, 0
    // sort to A, C, B and are tried as B, C, A.
    std::stable_sort(sorted.begin(), sorted.end(),
        [](const QQuickItem *pLeft, const QQuickItem *pRight) { return pLeft->z() < pRight->z(); });
    for (auto it = sorted.crbegin(); it != sorted.crend(); ++it) {
        QQuickItem *pItem = *it;
        if (!pItem || !pItem->isVisible() || !pItem->isEnabled())
            continue;
        const QPointF localPoint = pItem->mapFromScene(scenePoint);
        if (pItem->clip() && !pItem->clipRect().contains(localPoint))
            continue;
        // Children are searched even when the point lies outside this item, because without
        // clipping they may extend beyond it.
        const QList<QQuickItem *> children = pItem->childItems();
        if (!children.isEmpty()) {
            QQuickItem *pFound = searchItems(scenePoint, children, className, pKeys);
            // A hit without a matching key is dropped, and the search goes on with this item and
            // then the siblings behind it.
            if (pFound && (!pKeys || hasOneOfTheKeys(pFound, *pKeys)))
                return pFound;
        }
        if (pItem->contains(localPoint) && inheritsClassName(pItem, className))
            return pItem;
    }
    return nullptr;
}

} // namespace

bool inheritsClassName(const QObject *pObject, const QString &className)
{
    if (!pObject)
        return false;
    for (const QMetaObject *pMeta = pObject->metaObject(); pMeta; pMeta = pMeta->superClass()) {
        if (className == QLatin1String(pMeta->className()))
            return true;
    }
    return false;
}

QQuickItem *findItemAt(const QPointF &scenePoint, const QList<QQuickItem *> &items, const QString &className)
{
    return searchItems(scenePoint, items, className, nullptr);
}

QQuickItem *findDropAreaAt(const QPointF &scenePoint, const QList<QQuickItem *> &items,
    const QString &className, const QStringList &keys)
{
    return searchItems(scenePoint, items, className, &keys);
}

} // namespace dravo::gamewindow
