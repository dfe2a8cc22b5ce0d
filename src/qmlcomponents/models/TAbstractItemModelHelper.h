#pragma once

#include "shared/qtconnection/TQtConnectionManager.h"

#include <QJSValue>
#include <QObject>
#include <QStringList>

class QAbstractItemModel;

namespace dravo::qmlcomponents {

// Makes generic models for QML and reads the program's bundled JSON and text
// files for it ("AbstractItemModelHelper"). Models it makes belong to the
// JavaScript engine.
class TAbstractItemModelHelper : public QObject {
    Q_OBJECT

public:
    explicit TAbstractItemModelHelper(QObject *pParent = nullptr);

    Q_INVOKABLE QObject *wrapInHelperProxyModel(QAbstractItemModel *pAbstractItemModel) const;
    Q_INVOKABLE QObject *createDynamicAbstractListModel(const QStringList &Columns) const;
    Q_INVOKABLE QObject *createSortProxyModel(QAbstractItemModel *pAbstractListModel) const;
    // Only the program's resources (":/..." or "qrc:/...") are read: QML
    // cannot be made to read the player's files through these.
    Q_INVOKABLE QJSValue loadJsonFromResource(const QString &ResourcePath) const;
    Q_INVOKABLE QString loadStringFromResource(const QString &ResourcePath) const;

private:
    ::shared::TQtConnectionManager m_Connections;
};

} // namespace dravo::qmlcomponents
