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
    invalidateFilter();
}

bool TPreyRaceSortProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const bool leftFirst = left.data(m_FirstFlagRole).toBool();
    const bool rightFirst = right.data(m_FirstFlagRole).toBool();
    if (leftFirst != rightFirst)
        return leftFirst;
    return left.data(m_NameRole).toString().toLower() < right.data(m_NameRole).toString().toLower();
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
