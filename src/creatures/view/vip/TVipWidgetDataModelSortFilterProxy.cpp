/*
 * Decides which rows of the VIP model the widget shows and in what order. The base class calls
 * filterAcceptsRow and lessThan, both of which read the model through its roles and never change
 * it. Grouping, when on, outranks the chosen criteria, and the source row settles what is left.
 * The fields these two read have plain setters, so new values need a re-filter before they show,
 * which prioritizeSortCriterion does itself.
 */
#include "creatures/view/vip/TVipWidgetDataModelSortFilterProxy.h"

#include "creatures/view/vip/TVipWidgetDataModel.h"
#include "creatures/vip/TVipData.h"

#include <algorithm>

namespace dravo::creatures {
namespace {

using VipModel = TVipWidgetDataModel;

int stateRank(std::uint32_t state)
{
    // Pending ranks with the offline states here, although the filter below does not hide it.
    switch (state) {
    case creatures::VipStateOnline:
    case creatures::VipStateExerciseWeaponTraining:
    case creatures::VipStateLoggedIn:
        return 0;
    case creatures::VipStateOffline:
    case creatures::VipStatePending:
    case creatures::VipStateLoggedOut:
        return 1;
    default:
        return 2;
    }
}

// Negative when left comes first, 0 when the criterion does not tell them apart.
int compareBy(std::int32_t criterion, const QModelIndex &left, const QModelIndex &right)
{
    switch (criterion) {
    case VipSortByName:
        return QString::compare(left.data(VipModel::VipNameRole).toString(),
            right.data(VipModel::VipNameRole).toString(), Qt::CaseInsensitive);
    case VipSortByType:
        // Both ids are promoted to int before the subtraction, so icon 2 against icon 10 gives -8
        // and does not wrap.
        return static_cast<std::uint8_t>(left.data(VipModel::VipIconIdRole).toUInt()) -
            static_cast<std::uint8_t>(right.data(VipModel::VipIconIdRole).toUInt());
    case VipSortByState:
        return stateRank(left.data(VipModel::VipStateRole).toUInt()) -
            stateRank(right.data(VipModel::VipStateRole).toUInt());
    default:
        return 0;
    }
}

QString sectionName(const QModelIndex &index)
{
    // The translation is looked up once, as the model names its section.
    static const QString Ungrouped = qtTrId("vip_ungrouped_group_name");
    const QString name = index.data(VipModel::GroupNameRole).toString();
    return name == Ungrouped ? QString() : name;
}

} // namespace

TVipWidgetDataModelSortFilterProxy::TVipWidgetDataModelSortFilterProxy()
{
    setDynamicSortFilter(true);
    // Until a sort column is set, the proxy keeps the source order and lessThan is not used.
    sort(0, Qt::AscendingOrder);
}

bool TVipWidgetDataModelSortFilterProxy::filterAcceptsRow(
    int sourceRow, const QModelIndex &sourceParent) const
{
    if (!sourceModel())
        return false;
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    if (!index.isValid())
        return false;
    const std::uint32_t state = index.data(VipModel::VipStateRole).toUInt();
    if (m_HideOffline && (state == creatures::VipStateOffline || state == creatures::VipStateLoggedOut))
        return false;
    // A VIP in three groups has three source rows; without groups only the one flagged as first
    // passes, so the VIP shows once.
    return m_ShowGroups || index.data(VipModel::FirstRowOfVipRole).toBool();
}

bool TVipWidgetDataModelSortFilterProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    if (m_ShowGroups) {
        const QString leftGroup = sectionName(left);
        const QString rightGroup = sectionName(right);
        // An empty name compares below any other, so "" against "Hunters" is negative until the
        // sign is turned. Two empty names give 0 and go on to the criteria.
        int result = QString::compare(leftGroup, rightGroup, Qt::CaseInsensitive);
        // The ungrouped section (an empty name) comes after every named group.
        if (leftGroup.isEmpty() || rightGroup.isEmpty())
            result = -result;
        if (result != 0)
            return result < 0;
    }
    for (const std::int32_t criterion : m_SortOrder) {
        if (const int result = compareBy(criterion, left, right); result != 0)
            return result < 0;
    }
    // The model's order (character id, then the VIP's group order) breaks ties,
    // so an unchanged list always comes out the same.
    return left.row() < right.row();
}

void TVipWidgetDataModelSortFilterProxy::prioritizeSortCriterion(std::int32_t criterion)
{
    // The criterion is appended if absent and then moved to the front: 0, 1, 2 with criterion 2
    // becomes 2, 0, 1.
    if (std::find(m_SortOrder.begin(), m_SortOrder.end(), criterion) == m_SortOrder.end())
        m_SortOrder.push_back(criterion);
    std::stable_partition(m_SortOrder.begin(), m_SortOrder.end(),
        [criterion](std::int32_t value) { return value == criterion; });
    // Sorting anew before the signals lets their listeners find the rows already in the new order.
    invalidate();
    emit sortOrderChanged();
    emit configChanged();
}

} // namespace dravo::creatures
