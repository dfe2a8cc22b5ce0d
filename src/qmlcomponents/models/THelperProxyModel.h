#pragma once

#include <QIdentityProxyModel>
#include <QVariant>

namespace dravo::qmlcomponents {

// Hands whole rows of any model to JavaScript.
class THelperProxyModel : public QIdentityProxyModel {
    Q_OBJECT

public:
    explicit THelperProxyModel(QObject *pParent = nullptr);

    // The row map of a source index, without roles of empty name; invalid for
    // an index the proxy does not map.
    Q_INVOKABLE QVariant sourceItemData(const QModelIndex &pSourceModelIndex) const;
    Q_INVOKABLE QVariant sourceDataByName(
        const QModelIndex &pSourceModelIndex, const QString &RoleName) const;
    Q_INVOKABLE QVariant sourceItemDataByRowIndex(int RowIndex) const;
};

} // namespace dravo::qmlcomponents
