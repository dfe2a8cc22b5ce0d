/*
 * Collects a row's data into a map keyed by role name; the row form checks the bounds and then
 * goes through the index form with column 0.
 */
#include "qmlcomponents/models/RowMaps.h"

#include <QAbstractItemModel>

namespace dravo::qmlcomponents {

QVariantMap rowMapOfIndex(const QModelIndex &index)
{
    QVariantMap map;
    if (!index.isValid())
        return map;
    const QAbstractItemModel *pModel = index.model();
    const auto roles = pModel->roleNames();
    // Roles with the same name share one key, and the last one visited wins.
    for (auto role = roles.cbegin(); role != roles.cend(); ++role)
        map.insert(QString::fromUtf8(role.value().constData()), pModel->data(index, role.key()));
    return map;
}

QVariantMap rowMapOfRow(const QAbstractItemModel &model, int row)
{
    if (row < 0 || row >= model.rowCount())
        return {};
    return rowMapOfIndex(model.index(row, 0));
}

} // namespace dravo::qmlcomponents
