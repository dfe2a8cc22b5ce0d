#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

class QObject;
class QQuickItem;

namespace dravo::gamewindow {

// True when the object's class or one of its super classes has exactly this name.
bool inheritsClassName(const QObject *pObject, const QString &className);

// The topmost visible and enabled item of the class under a scene point,
// children before their parents, higher z and later siblings first; clipped
// items hide what lies outside them.
QQuickItem *findItemAt(const QPointF &scenePoint, const QList<QQuickItem *> &items, const QString &className);

// As findItemAt, but a hit among an item's descendants only counts when its
// "keys" list shares one of the keys (any hit when no keys are given).
QQuickItem *findDropAreaAt(const QPointF &scenePoint, const QList<QQuickItem *> &items,
    const QString &className, const QStringList &keys);

} // namespace dravo::gamewindow
