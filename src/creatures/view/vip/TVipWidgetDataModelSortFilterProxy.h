#pragma once

#include <QSortFilterProxyModel>

#include <cstdint>
#include <vector>

namespace dravo::creatures {

// How the VIP list may be ordered; the sidebar options keep a list of them,
// most important first.
enum EVipSortCriterion : std::int32_t {
    VipSortByName = 0,
    VipSortByType = 1,
    VipSortByState = 2,
};

// What the VIP widget shows of the VIP rows: offline VIPs hidden on request,
// one row per VIP unless the groups are shown, ordered by group (ungrouped
// last) and then by the chosen criteria. The widget controller sets the
// fields directly and re-filters; the signals tell it what to save.
class TVipWidgetDataModelSortFilterProxy : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(bool showGroups READ showGroups NOTIFY showGroupsChanged)

public:
    TVipWidgetDataModelSortFilterProxy();

    bool showGroups() const { return m_ShowGroups; }
    bool hideOffline() const { return m_HideOffline; }
    const std::vector<std::int32_t> &sortOrder() const { return m_SortOrder; }
    void setShowGroups(bool show) { m_ShowGroups = show; }
    void setHideOffline(bool hide) { m_HideOffline = hide; }
    void setSortOrder(std::vector<std::int32_t> order) { m_SortOrder = std::move(order); }

    // Makes the criterion the first; the others keep their order.
    void prioritizeSortCriterion(std::int32_t criterion);

signals:
    void sortOrderChanged();
    void showGroupsChanged();
    void configChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    bool m_HideOffline = false;
    bool m_ShowGroups = false;
    std::vector<std::int32_t> m_SortOrder;
};

} // namespace dravo::creatures
