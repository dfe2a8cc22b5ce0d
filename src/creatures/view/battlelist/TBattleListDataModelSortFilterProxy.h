#pragma once

#include "config/sidebar/SidebarWidgetOptions.h"

#include <QSortFilterProxyModel>

#include <memory>

namespace dravo::creatures {
class TCreatureStorage;
}

namespace dravo::creatures {

// One battle-list widget's view of the shared rows: the party list shows the
// party members, the others the creatures in the viewport, less what the
// widget's filters hide, in the widget's sort order with ties by creature id.
class TBattleListDataModelSortFilterProxy : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit TBattleListDataModelSortFilterProxy(QObject *pParent = nullptr);

    const config::TBattleListWidgetOptions &options() const { return m_Options; }
    // Filters and sorts again only when the options really changed.
    void setOptions(const config::TBattleListWidgetOptions &options);
    // Without a storage every row is shown.
    void setCreatureStorage(std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    config::TBattleListWidgetOptions m_Options;
    std::shared_ptr<creatures::TCreatureStorage> m_pCreatureStorage;
};

} // namespace dravo::creatures
