/*
 * Lets script functions decide which source rows appear and in what order. The base proxy calls
 * filterAcceptsRow and lessThan; both turn source rows into row maps, convert these through the
 * QML engine of this object and read the callback's result as a bool. Setting a callback makes the
 * base evaluate the rows anew. Without a callback, or when one fails, the filter lets the row
 * through and the comparison calls the two rows equal.
 */
#include "qmlcomponents/models/TQmlSortFilterProxyModel.h"

#include "qmlcomponents/models/RowMaps.h"

#include <QJSEngine>
#include <QLoggingCategory>

namespace dravo::qmlcomponents {

TQmlSortFilterProxyModel::TQmlSortFilterProxyModel(QObject *pParent)
    : QSortFilterProxyModel(pParent)
{
    connect(this, &QSortFilterProxyModel::rowsInserted, this, &TQmlSortFilterProxyModel::rowCountChanged);
    connect(this, &QSortFilterProxyModel::rowsRemoved, this, &TQmlSortFilterProxyModel::rowCountChanged);
}

int TQmlSortFilterProxyModel::rowCount(const QModelIndex &parent) const
{
    return QSortFilterProxyModel::rowCount(parent);
}

void TQmlSortFilterProxyModel::setSourceModelObject(QObject *pModel)
{
    auto *pItemModel = qobject_cast<QAbstractItemModel *>(pModel);
    if (pItemModel == nullptr)
        return;
    beginResetModel();
    QSortFilterProxyModel::setSourceModel(pItemModel);
    if (pItemModel->parent() == nullptr)
        pItemModel->setParent(this);
    endResetModel();
    emit sourceModelChanged();
}

void TQmlSortFilterProxyModel::setSortCallback(const QJSValue &Callback)
{
    m_SortCallback = Callback;
    // Re-sorting with the same column and order would be a no-op for the base.
    invalidate();
    // The base proxy sorts only once a sort column is set, so this call also switches sorting on.
    // Column and order are fixed: lessThan ignores the column, and a descending order has to come
    // from the callback.
    sort(0, Qt::AscendingOrder);
    emit callbackChanged();
}

void TQmlSortFilterProxyModel::setFilterCallback(const QJSValue &Callback)
{
    m_FilterCallback = Callback;
    invalidateFilter();
    emit callbackChanged();
}

void TQmlSortFilterProxyModel::invalidateFilter()
{
    QSortFilterProxyModel::invalidateFilter();
}

QVariantMap TQmlSortFilterProxyModel::get(int index) const
{
    return rowMapOfRow(*this, index);
}

bool TQmlSortFilterProxyModel::usable(const QJSValue &callback) const
{
    return !callback.isUndefined() && !callback.isNull() && sourceModel() != nullptr;
}

// Gives an undefined value when no QML engine knows this object.
QJSValue TQmlSortFilterProxyModel::scriptRowOf(int sourceRow) const
{
    QJSEngine *pEngine = qjsEngine(this);
    const QVariantMap row = rowMapOfRow(*sourceModel(), sourceRow);
    return pEngine != nullptr ? pEngine->toScriptValue(row) : QJSValue();
}

// A failing callback keeps the row, so a script error shows too much rather than an empty list.
bool TQmlSortFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (!usable(m_FilterCallback))
        return true;
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    if (!index.isValid())
        return false;
    // A callback of the script world cannot throw into the view that asked.
    QJSValue callback = m_FilterCallback;
    const QJSValue result = callback.call({ scriptRowOf(index.row()) });
    if (result.isError()) {
        qWarning() << "Filter callback failed:" << result.toString();
        return true;
    }
    return result.toBool();
}

// False in both directions means equal, and the base sorts stably, so such rows keep their source
// order.
bool TQmlSortFilterProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    if (!usable(m_SortCallback))
        return false;
    QJSValue callback = m_SortCallback;
    const QJSValue result = callback.call({ scriptRowOf(left.row()), scriptRowOf(right.row()) });
    if (result.isError()) {
        qWarning() << "Sort callback failed:" << result.toString();
        return false;
    }
    return result.toBool();
}

} // namespace dravo::qmlcomponents
