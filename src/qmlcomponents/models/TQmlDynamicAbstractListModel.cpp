/*
 * A list model whose columns are named at run time, each column being one role. Rows are lists of
 * values in column order, so a role number leads straight to a position in the row. Both ways of
 * appending first bring their input to one value per column and then share the step that inserts
 * the row and notifies views. Changing the columns drops all rows, because their values are tied
 * to the old order.
 */
#include "qmlcomponents/models/TQmlDynamicAbstractListModel.h"

#include "qmlcomponents/models/RowMaps.h"

namespace dravo::qmlcomponents {
namespace {

constexpr int FirstColumnRole = Qt::UserRole + 1;

} // namespace

TQmlDynamicAbstractListModel::TQmlDynamicAbstractListModel(QObject *pParent)
    : QAbstractListModel(pParent)
{
}

int TQmlDynamicAbstractListModel::rowCount(const QModelIndex &parent) const
{
    // A row has no children; counting them as the list again makes views and
    // proxies walk an endless tree.
    if (parent.isValid())
        return 0;
    return static_cast<int>(m_Rows.size());
}

QVariant TQmlDynamicAbstractListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !hasRow(index.row()))
        return dataForInvalidIndex(role);
    // With the columns "name" and "level", the role FirstColumnRole + 1 gives position 1, the
    // level. Built-in roles such as Qt::DisplayRole come out negative and give an invalid value.
    const int position = role - FirstColumnRole;
    const QVariantList &row = m_Rows[static_cast<std::size_t>(index.row())];
    if (position < 0 || position >= row.size())
        return {};
    return row.at(position);
}

QHash<int, QByteArray> TQmlDynamicAbstractListModel::roleNames() const
{
    // The standard roles stay in the table, so row maps carry their names too, with invalid
    // values.
    QHash<int, QByteArray> roles = QAbstractListModel::roleNames();
    for (int column = 0; column < m_Columns.size(); ++column)
        roles.insert(FirstColumnRole + column, m_Columns.at(column).toUtf8());
    return roles;
}

QVariantMap TQmlDynamicAbstractListModel::rowData(int Index) const
{
    return rowMapOfRow(*this, Index);
}

QVariant TQmlDynamicAbstractListModel::dataForInvalidIndex(int) const
{
    return {};
}

QVariantMap TQmlDynamicAbstractListModel::rowData(const QModelIndex &Index) const
{
    return rowMapOfIndex(Index);
}

void TQmlDynamicAbstractListModel::setColumns(const QStringList &columns)
{
    if (m_Columns == columns)
        return;
    // Row removals inside a reset would confuse views, so the rows go with the reset.
    beginResetModel();
    m_Columns = columns;
    m_Rows.clear();
    endResetModel();
    emit rowCountChanged();
    emit columnsChanged();
}

void TQmlDynamicAbstractListModel::appendValues(QVariantList values)
{
    // The new row's number is the count before the insertion, and views must be told of it before
    // the row is stored.
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    m_Rows.push_back(std::move(values));
    endInsertRows();
    emit rowCountChanged();
}

void TQmlDynamicAbstractListModel::appendRow(const QVariantMap &ColumnData)
{
    QVariantList values;
    values.reserve(m_Columns.size());
    // A column missing from the map gets an invalid value, and keys that name no column are
    // dropped.
    for (const QString &column : qAsConst(m_Columns))
        values.append(ColumnData.value(column));
    appendValues(std::move(values));
}

void TQmlDynamicAbstractListModel::appendRowArray(const QVariantList &RowData)
{
    QVariantList values;
    values.reserve(m_Columns.size());
    // Reading past the end of the list gives an invalid value, so a short list is padded and a
    // long one cut.
    for (int column = 0; column < m_Columns.size(); ++column)
        values.append(RowData.value(column));
    appendValues(std::move(values));
}

void TQmlDynamicAbstractListModel::overwriteRowArrayByIndex(const QVariantList &RowData, int Index)
{
    if (!hasRow(Index))
        return;
    QVariantList &row = m_Rows[static_cast<std::size_t>(Index)];
    // A short list changes only the leading columns and leaves the others as they were; surplus
    // values are ignored.
    const int count = std::min({ RowData.size(), m_Columns.size(), row.size() });
    for (int column = 0; column < count; ++column)
        row[column] = RowData.at(column);
    const QModelIndex changed = index(Index, 0);
    // An empty role list tells views that any role may have changed.
    emit dataChanged(changed, changed, {});
}

void TQmlDynamicAbstractListModel::removeRowByIndex(int Index)
{
    if (!hasRow(Index))
        return;
    beginRemoveRows(QModelIndex(), Index, Index);
    m_Rows.erase(m_Rows.begin() + Index);
    endRemoveRows();
    emit rowCountChanged();
}

void TQmlDynamicAbstractListModel::clear()
{
    // An empty list has no valid range to announce: the last row would be -1.
    if (!m_Rows.empty()) {
        beginRemoveRows(QModelIndex(), 0, rowCount() - 1);
        m_Rows.clear();
        endRemoveRows();
    }
    emit rowCountChanged();
}

} // namespace dravo::qmlcomponents
