#pragma once

#include <QSortFilterProxyModel>
#include <QString>

#include <vector>

namespace dravo::prey {

// A list of races: those with the flag first, then by name in lower case,
// filtered by a part of the name in any letter case. It holds its source.
class TPreyRaceSortProxyModel : public QSortFilterProxyModel {
public:
    TPreyRaceSortProxyModel(int nameRole, int firstFlagRole);

    const QString &filterText() const { return m_FilterText; }
    // Filters again only when the text differs.
    void setFilterText(const QString &text);
    void setSourceModel(QAbstractItemModel *pSourceModel) override;

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    // Sorting compares every name many times: each row's lower-case name and
    // flag are read once a change of the source.
    void refreshSortKeys();

    int m_NameRole;
    int m_FirstFlagRole;
    QString m_FilterText;
    std::vector<QString> m_LowerCaseNames;
    std::vector<bool> m_Flags;
};

template<typename TRaceModel>
class TPreyRaceList : public TPreyRaceSortProxyModel {
public:
    TPreyRaceList()
        : TPreyRaceSortProxyModel(TRaceModel::NameRole, TRaceModel::FirstFlagRole)
    {
        setSourceModel(&m_Races);
        sort(0, Qt::AscendingOrder);
    }

    TRaceModel &races() { return m_Races; }

private:
    TRaceModel m_Races;
};

} // namespace dravo::prey
