/*
 * Lists the passive abilities and marks those the character's vocation may use. The source model
 * holds only ids and looks up each ability in the storage whenever a view asks for data. The proxy
 * on top of it adds what depends on the character: it answers the usable role itself and can hide
 * rows of other vocations. Both use the same vocation test, so a row kept by the filter is also
 * reported as usable.
 */
#include "inputhandling/spelllists/TPassiveAbilityListDataModel.h"

#include "appearances/imageaddresses/InterfaceImageAddresses.h"
#include "game/spells/PassiveAbilityInfo.h"
#include "game/spells/TPassiveAbilityInfoStorage.h"

#include <utility>

namespace dravo::input {

TPassiveAbilityListDataModel::TPassiveAbilityListDataModel(
    std::shared_ptr<const game::TPassiveAbilityInfoStorage> pPassiveAbilityInfoStorage)
    : m_pPassiveAbilityInfoStorage(pPassiveAbilityInfoStorage)
{
    // The ids are taken once, so the number of rows and their order stay fixed for the life of the
    // model.
    for (const auto &entry : game::getPassiveAbilityInfoTable())
        m_abilityIds.push_back(entry.first);
}

TPassiveAbilityListDataModel::~TPassiveAbilityListDataModel() = default;

int TPassiveAbilityListDataModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: rows have no children, so a valid parent gets 0.
    return parent.isValid() ? 0 : static_cast<int>(m_abilityIds.size());
}

QVariant TPassiveAbilityListDataModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return QVariant();
    const auto pInfo = m_pPassiveAbilityInfoStorage->findPassiveAbilityInfo(
        m_abilityIds[static_cast<std::size_t>(index.row())]);
    if (!pInfo)
        return QVariant();
    switch (role) {
    case EnumIdRole:
        return static_cast<uint>(pInfo->enumId);
    case NameRole:
        return pInfo->name;
    case IconIndexRole:
        return static_cast<int>(pInfo->iconIndex);
    case IconUrlRole:
        return appearances::getPassiveAbilityIconUrl(pInfo->iconIndex);
    default:
        // UsableByCurrentVocationRole ends here too, because this model knows no character; the
        // proxy answers it.
        return QVariant();
    }
}

QHash<int, QByteArray> TPassiveAbilityListDataModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(EnumIdRole, "enumId");
    names.insert(NameRole, "name");
    names.insert(IconIndexRole, "iconIndex");
    names.insert(IconUrlRole, "iconUrl");
    names.insert(UsableByCurrentVocationRole, "usableByCurrentVocation");
    return names;
}

TPassiveAbilityListDataModelSortFilterProxy::TPassiveAbilityListDataModelSortFilterProxy(
    std::shared_ptr<const game::TPassiveAbilityInfoStorage> pPassiveAbilityInfoStorage)
    : TAbilityListProxyBase(std::make_shared<TPassiveAbilityListDataModel>(pPassiveAbilityInfoStorage),
          TPassiveAbilityListDataModel::EnumIdRole, TPassiveAbilityListDataModel::NameRole)
    , m_pPassiveAbilityInfoStorage(pPassiveAbilityInfoStorage)
{
    // Must stay in this constructor's body, when the storage pointer used by filterAcceptsRow is
    // already set.
    attachModel();
}

TPassiveAbilityListDataModelSortFilterProxy::~TPassiveAbilityListDataModelSortFilterProxy() = default;

void TPassiveAbilityListDataModelSortFilterProxy::setOnlyCurrentVocation(bool value)
{
    setFilter(m_onlyCurrentVocation, value);
}

bool TPassiveAbilityListDataModelSortFilterProxy::isUsableByCurrentVocation(std::uint32_t abilityId) const
{
    const auto pInfo =
        m_pPassiveAbilityInfoStorage->findPassiveAbilityInfo(static_cast<std::uint8_t>(abilityId));
    // Without player data the current vocation is 0, so an ability is usable then only if its set
    // contains 0. An unknown id is not usable.
    return pInfo && pInfo->allowedVocations.count(currentVocation()) != 0;
}

bool TPassiveAbilityListDataModelSortFilterProxy::filterAcceptsRow(
    int sourceRow, const QModelIndex &sourceParent) const
{
    if (!m_onlyCurrentVocation)
        return true;
    // The filter is given source rows, so the index must come from the source model and not from
    // the proxy.
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    return index.isValid() && isUsableByCurrentVocation(enumIdOf(index));
}

QVariant TPassiveAbilityListDataModelSortFilterProxy::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    // Other roles pass through to the source model by way of the base class.
    if (role != TPassiveAbilityListDataModel::UsableByCurrentVocationRole)
        return QSortFilterProxyModel::data(index, role);
    return isUsableByCurrentVocation(enumIdOf(index));
}

void TPassiveAbilityListDataModelSortFilterProxy::setPlayerData(
    std::shared_ptr<game::TPlayerData> pPlayerData)
{
    followPlayerData(std::move(pPlayerData));
}

} // namespace dravo::input
