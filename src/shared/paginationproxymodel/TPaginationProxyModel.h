#pragma once

#include <QSortFilterProxyModel>
#include <QVariantMap>

#include <cstdint>

namespace shared {

// Shows one page of a source list model to QML and exposes the paging state.
class TPaginationProxyModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(
        QAbstractItemModel *sourceModel READ sourceModel WRITE setSourceModel NOTIFY sourceModelChanged)
    Q_PROPERTY(int entriesPerPage READ entriesPerPage WRITE setEntriesPerPage NOTIFY paginationDataChanged)
    Q_PROPERTY(int currentPage READ currentPage WRITE setCurrentPage NOTIFY paginationDataChanged)
    Q_PROPERTY(int numberOfPages READ numberOfPages NOTIFY paginationDataChanged)
    Q_PROPERTY(bool hasNextPage READ hasNextPage NOTIFY paginationDataChanged)
    Q_PROPERTY(bool hasPreviousPage READ hasPreviousPage NOTIFY paginationDataChanged)

public:
    explicit TPaginationProxyModel(std::uint8_t entriesPerPage);

    void setSourceModel(QAbstractItemModel *pSourceModel) override;

    int entriesPerPage() const;
    // Values are cut to 8 bits; a cut value of 0 is stored as 1.
    void setEntriesPerPage(int entriesPerPage);
    int currentPage() const;
    // Values are cut to 16 bits; a cut value of 0 is stored as 1. A page past
    // the last one shows no rows.
    void setCurrentPage(int currentPage);
    int numberOfPages() const;
    bool hasNextPage() const;
    bool hasPreviousPage() const;

    Q_INVOKABLE QVariantMap rowData(const QModelIndex &index) const;

signals:
    void paginationDataChanged();
    void sourceModelChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    void onSourceRowsInserted();
    void onSourceRowsRemoved();
    void refilter();

    std::uint16_t m_currentPage = 1;
    std::uint8_t m_entriesPerPage = 1;
};

} // namespace shared
