#pragma once

#include <QVariantMap>

class QAbstractItemModel;
class QModelIndex;

namespace shared {

// One row of a list model as QML reads it: every role name mapped to the
// row's data for that role. An invalid index gives an empty map.
QVariantMap modelRowToVariantMap(const QAbstractItemModel *pModel, const QModelIndex &index);

} // namespace shared
