/*
 * Decides which of the shared battle-list rows one widget shows and in what order. The filter
 * looks the row's creature up in the creature storage, because party membership and the widget's
 * filters depend on the creature itself, while sorting works on model roles alone. The sort
 * criteria are tried one after another until one of them tells two rows apart. New options or a
 * new storage invalidate the proxy, which makes Qt filter and sort again.
 */
#include "creatures/view/battlelist/TBattleListDataModelSortFilterProxy.h"

#include "creatures/battlelist/BattleListOrdering.h"
#include "creatures/creature/TCreature.h"
#include "creatures/storage/TCreatureStorage.h"
#include "creatures/view/battlelist/TBattleListDataModel.h"

#include <cmath>
#include <optional>

namespace dravo::creatures {

namespace {

using M = TBattleListDataModel;

struct TSortKeys {
    uint age;
    uint distance;
    float health;
    QString name;
};

// Reads the keys through the model's roles, so they are the values the delegates see.
TSortKeys sortKeysOf(const QModelIndex &index)
{
    return { index.data(M::CreatureBecomesVisibleOrderRole).toUInt(),
        index.data(M::DistanceToPlayerRole).toUInt(), index.data(M::HealthProgressbarPercentRole).toFloat(),
        index.data(M::CreatureNameRole).toString() };
}

// Whether the criterion tells the rows apart, and if so whether left goes first.
std::optional<bool> decide(std::int32_t criterion, const TSortKeys &left, const TSortKeys &right)
{
    switch (criterion) {
    case config::byAgeAscending:
    case config::byAgeDescending:
        if (left.age == right.age)
            return std::nullopt;
        // One expression covers both directions, as ties have already been returned. For ages 3
        // and 7 the comparison is true: ascending gives true == true, so left goes first;
        // descending gives true == false, so right does.
        return (left.age < right.age) == (criterion == config::byAgeAscending);
    case config::byDistanceAscending:
    case config::byDistanceDescending:
        if (left.distance == right.distance)
            return std::nullopt;
        return (left.distance < right.distance) == (criterion == config::byDistanceAscending);
    case config::byHitpointsAscending:
        if (left.health == right.health && !std::isnan(left.health))
            return std::nullopt;
        return left.health < right.health;
    case config::byHitpointsDescending:
        if (left.health == right.health && !std::isnan(left.health))
            return std::nullopt;
        return left.health > right.health;
    case config::byNameAscending:
    case config::byNameDescending:
        if (left.name == right.name)
            return std::nullopt;
        return (left.name < right.name) == (criterion == config::byNameAscending);
    default:
        // An unknown criterion decides nothing, and the next one in the list gets its turn.
        return std::nullopt;
    }
}

} // namespace

TBattleListDataModelSortFilterProxy::TBattleListDataModelSortFilterProxy(QObject *pParent)
    : QSortFilterProxyModel(pParent)
{
    setDynamicSortFilter(true);
    // A proxy keeps the source order until sort is called, and dynamic sorting then holds the
    // order up to date. The direction stays ascending because the criteria carry their own; a
    // descending sort here would turn them all round.
    sort(0, Qt::AscendingOrder);
}

void TBattleListDataModelSortFilterProxy::setOptions(const config::TBattleListWidgetOptions &options)
{
    if (options == m_Options)
        return;
    m_Options = options;
    invalidate();
}

void TBattleListDataModelSortFilterProxy::setCreatureStorage(
    std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage)
{
    m_pCreatureStorage = std::move(pCreatureStorage);
    invalidate();
}

bool TBattleListDataModelSortFilterProxy::filterAcceptsRow(
    int sourceRow, const QModelIndex &sourceParent) const
{
    const QAbstractItemModel *pSource = sourceModel();
    if (!pSource)
        return false;
    const QModelIndex index = pSource->index(sourceRow, 0, sourceParent);
    if (!index.isValid())
        return false;
    // Without the storage no creature can be looked up, so neither the viewport nor the filters
    // apply.
    if (!m_pCreatureStorage)
        return true;
    const auto pCreature = m_pCreatureStorage->getCreature(index.data(M::CreatureIDRole).toUInt());
    // A row whose creature is not in the storage stays visible, for the same reason.
    if (!pCreature)
        return true;
    // The party view ignores the viewport, so members out of sight remain listed.
    const bool shown =
        m_Options.isPartyView ? pCreature->isPartyMember() : index.data(M::IsInViewportRole).toBool();
    return shown && !creatures::isHiddenByBattleListFilters(m_Options.battleListFilters, *pCreature);
}

bool TBattleListDataModelSortFilterProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    if (!sourceModel())
        return false;
    const TSortKeys leftKeys = sortKeysOf(left);
    const TSortKeys rightKeys = sortKeysOf(right);
    // With distance before name, two creatures both 3 away are ordered by name, and creatures at 2
    // and 3 never get as far as the name. An empty order leaves the creature id to decide.
    for (const std::int32_t criterion : m_Options.battleListSortOrder) {
        if (const std::optional<bool> decided = decide(criterion, leftKeys, rightKeys))
            return *decided;
    }
    // Rows equal under every criterion stand in creature-id order, so an
    // unchanged list keeps its order from frame to frame.
    return left.data(M::CreatureIDRole).toUInt() < right.data(M::CreatureIDRole).toUInt();
}

} // namespace dravo::creatures
