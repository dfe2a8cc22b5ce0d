#include "shared/paginationproxymodel/TPaginationProxyModel.h"

#include "shared/paginationproxymodel/ModelRowToVariantMap.h"

#include <algorithm>
#include <limits>

namespace shared {

namespace {

template<typename T>
T cutNonZero(int value)
{
    const auto cut = static_cast<T>(value);
    return cut == 0 ? T { 1 } : cut;
}

} // namespace

TPaginationProxyModel::TPaginationProxyModel(std::uint8_t entriesPerPage)
    : m_entriesPerPage(entriesPerPage == 0 ? 1 : entriesPerPage)
{
}

void TPaginationProxyModel::setSourceModel(QAbstractItemModel *pSourceModel)
{
    if (QAbstractItemModel *pOldModel = sourceModel()) {
        disconnect(
            pOldModel, &QAbstractItemModel::rowsRemoved, this, &TPaginationProxyModel::onSourceRowsRemoved);
        disconnect(
            pOldModel, &QAbstractItemModel::rowsInserted, this, &TPaginationProxyModel::onSourceRowsInserted);
    }
    QSortFilterProxyModel::setSourceModel(pSourceModel);
    if (pSourceModel) {
        connect(pSourceModel, &QAbstractItemModel::rowsRemoved, this,
            &TPaginationProxyModel::onSourceRowsRemoved);
        connect(pSourceModel, &QAbstractItemModel::rowsInserted, this,
            &TPaginationProxyModel::onSourceRowsInserted);
    }
    emit sourceModelChanged();
}

int TPaginationProxyModel::entriesPerPage() const
{
    return m_entriesPerPage;
}

void TPaginationProxyModel::setEntriesPerPage(int entriesPerPage)
{
    if (entriesPerPage == m_entriesPerPage)
        return;
    m_entriesPerPage = cutNonZero<std::uint8_t>(entriesPerPage);
    refilter();
}

int TPaginationProxyModel::currentPage() const
{
    return m_currentPage;
}

void TPaginationProxyModel::setCurrentPage(int currentPage)
{
    if (currentPage == m_currentPage)
        return;
    m_currentPage = cutNonZero<std::uint16_t>(currentPage);
    refilter();
}

int TPaginationProxyModel::numberOfPages() const
{
    const int rowCount = sourceModel() ? sourceModel()->rowCount() : 0;
    if (rowCount <= 0)
        return 1;
    // The current page cannot go beyond 16 bits, so neither does the count.
    const int pages = (rowCount - 1) / m_entriesPerPage + 1;
    return std::min(pages, int { std::numeric_limits<std::uint16_t>::max() });
}

bool TPaginationProxyModel::hasNextPage() const
{
    return m_currentPage < numberOfPages();
}

bool TPaginationProxyModel::hasPreviousPage() const
{
    return m_currentPage > 1;
}

QVariantMap TPaginationProxyModel::rowData(const QModelIndex &index) const
{
    return modelRowToVariantMap(this, index);
}

bool TPaginationProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    // Compared in full width: rows past the last reachable page stay hidden
    // instead of reappearing on the first pages.
    return sourceRow / m_entriesPerPage + 1 == m_currentPage;
}

void TPaginationProxyModel::onSourceRowsInserted()
{
    refilter();
}

void TPaginationProxyModel::onSourceRowsRemoved()
{
    refilter();
    if (sourceModel()->rowCount() == 0) {
        if (m_currentPage != 1) {
            m_currentPage = 1;
            refilter();
        }
        return;
    }
    const int lastPage = numberOfPages();
    if (m_currentPage <= lastPage)
        return;
    m_currentPage = static_cast<std::uint16_t>(lastPage);
    refilter();
}

void TPaginationProxyModel::refilter()
{
    invalidateFilter();
    emit paginationDataChanged();
}

} // namespace shared
