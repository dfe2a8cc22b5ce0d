/*
 * Orders a race list with flagged rows first and by lower-case name within each group, and filters
 * it by a part of the name. Both sort keys are copied from the source into vectors indexed by
 * source row, which lessThan reads instead of the model. The source signals connected in
 * setSourceModel rebuild these vectors, while the filter reads names straight from the source.
 */
#include "prey/view/TPreyRaceSortProxyModel.h"

namespace dravo::prey {

TPreyRaceSortProxyModel::TPreyRaceSortProxyModel(int nameRole, int firstFlagRole)
    : m_NameRole(nameRole)
    , m_FirstFlagRole(firstFlagRole)
{
}

void TPreyRaceSortProxyModel::setFilterText(const QString &text)
{
    if (text == m_FilterText)
        return;
    m_FilterText = text;
    // Only the filter is redone here, since the sort keys depend on the source and not on the
    // text.
    invalidateFilter();
}

// Connected before the base class connects itself, so that the keys are
// fresh when it sorts on the same signals.
void TPreyRaceSortProxyModel::setSourceModel(QAbstractItemModel *pSourceModel)
{
    if (sourceModel())
        disconnect(sourceModel(), nullptr, this, nullptr);
    if (pSourceModel) {
        connect(
            pSourceModel, &QAbstractItemModel::dataChanged, this, &TPreyRaceSortProxyModel::refreshSortKeys);
        connect(
            pSourceModel, &QAbstractItemModel::rowsInserted, this, &TPreyRaceSortProxyModel::refreshSortKeys);
        connect(
            pSourceModel, &QAbstractItemModel::rowsRemoved, this, &TPreyRaceSortProxyModel::refreshSortKeys);
        connect(
            pSourceModel, &QAbstractItemModel::modelReset, this, &TPreyRaceSortProxyModel::refreshSortKeys);
    }
    QSortFilterProxyModel::setSourceModel(pSourceModel);
    // Covers the rows a new source already holds, for which no signal comes; a null source empties
    // both vectors.
    refreshSortKeys();
}

void TPreyRaceSortProxyModel::refreshSortKeys()
{
    const QAbstractItemModel *pSource = sourceModel();
    const int rows = pSource ? pSource->rowCount() : 0;
    m_LowerCaseNames.resize(static_cast<std::size_t>(rows));
    m_Flags.resize(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = pSource->index(row, 0);
        m_LowerCaseNames[static_cast<std::size_t>(row)] = index.data(m_NameRole).toString().toLower();
        m_Flags[static_cast<std::size_t>(row)] = index.data(m_FirstFlagRole).toBool();
    }
}

bool TPreyRaceSortProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const auto leftRow = static_cast<std::size_t>(left.row());
    const auto rightRow = static_cast<std::size_t>(right.row());
    // A flagged "Wolf" comes before an unflagged "bear" in ascending order; with equal flags
    // "bear" comes before "wolf".
    if (m_Flags[leftRow] != m_Flags[rightRow])
        return m_Flags[leftRow];
    return m_LowerCaseNames[leftRow] < m_LowerCaseNames[rightRow];
}

bool TPreyRaceSortProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_FilterText.isEmpty())
        return true;
    return sourceModel()
        ->index(sourceRow, 0, sourceParent)
        .data(m_NameRole)
        .toString()
        .contains(m_FilterText, Qt::CaseInsensitive);
}

} // namespace dravo::prey
