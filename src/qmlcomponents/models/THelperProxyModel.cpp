/*
 * Builds a map from role names to values for one source row, and the lookups by name and by row
 * number both go through that map. Indexes passed in belong to the source model, not to the proxy.
 */
#include "qmlcomponents/models/THelperProxyModel.h"

#include <QVariantMap>

namespace dravo::qmlcomponents {

THelperProxyModel::THelperProxyModel(QObject *pParent)
    : QIdentityProxyModel(pParent)
{
}

QVariant THelperProxyModel::sourceItemData(const QModelIndex &pSourceModelIndex) const
{
    const QModelIndex proxyIndex = mapFromSource(pSourceModelIndex);
    if (!proxyIndex.isValid() || sourceModel() == nullptr)
        return {};
    QVariantMap map;
    const auto roles = sourceModel()->roleNames();
    for (auto role = roles.cbegin(); role != roles.cend(); ++role) {
        if (role.value().isEmpty())
            continue;
        // The value is read through the proxy, so it is what the proxy's own data gives.
        map.insert(QString::fromUtf8(role.value().constData()), data(proxyIndex, role.key()));
    }
    return map;
}

QVariant THelperProxyModel::sourceDataByName(
    const QModelIndex &pSourceModelIndex, const QString &RoleName) const
{
    const QVariant item = sourceItemData(pSourceModelIndex);
    if (!item.isValid())
        return {};
    // An unknown role name gives an invalid value.
    return item.toMap().value(RoleName);
}

QVariant THelperProxyModel::sourceItemDataByRowIndex(int RowIndex) const
{
    if (sourceModel() == nullptr)
        return {};
    return sourceItemData(sourceModel()->index(RowIndex, 0));
}

} // namespace dravo::qmlcomponents
