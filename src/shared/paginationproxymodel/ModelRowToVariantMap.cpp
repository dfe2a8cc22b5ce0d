#include "shared/paginationproxymodel/ModelRowToVariantMap.h"

#include <QAbstractItemModel>

namespace shared {

QVariantMap modelRowToVariantMap(const QAbstractItemModel *pModel, const QModelIndex &index)
{
    QVariantMap row;
    if (!pModel || !index.isValid())
        return row;
    const QHash<int, QByteArray> roleNames = pModel->roleNames();
    for (auto it = roleNames.cbegin(); it != roleNames.cend(); ++it)
        row.insert(QString::fromUtf8(it.value()), pModel->data(index, it.key()));
    return row;
}

} // namespace shared
