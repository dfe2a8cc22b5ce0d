#pragma once

#include <QVariantMap>

class QAbstractItemModel;
class QModelIndex;

namespace dravo::qmlcomponents {

// One row of a model as JavaScript sees it: every role name with the row's
// data for that role. An invalid index gives an empty map.
QVariantMap rowMapOfIndex(const QModelIndex &index);
// The same for a row under the root; a row outside the model gives an empty map.
QVariantMap rowMapOfRow(const QAbstractItemModel &model, int row);

} // namespace dravo::qmlcomponents
