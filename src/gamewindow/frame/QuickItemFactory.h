#pragma once

#include <QUrl>
#include <QVariantMap>

class QObject;
class QQmlEngine;
class QQuickItem;

namespace dravo::gamewindow {

// Makes a QML item with its parents in place and the given properties set
// before its bindings complete. Throws std::runtime_error (after a critical
// log line for load errors) when the component cannot be loaded or completed.
QQuickItem *createQuickItem(const QUrl &url, QQmlEngine *pEngine, QQuickItem *pParentItem,
    QObject *pParentObject, const QVariantMap &initialProperties = {});

// The descendant item of that object name, searched depth first; null when none.
QQuickItem *findChildItemNamed(QQuickItem *pRoot, const QString &objectName);

} // namespace dravo::gamewindow
