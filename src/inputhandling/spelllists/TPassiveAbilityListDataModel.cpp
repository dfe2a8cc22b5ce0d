#include "inputhandling/spelllists/TPassiveAbilityListDataModel.h"

#include "appearances/imageaddresses/InterfaceImageAddresses.h"
#include "game/player/TPlayerData.h"
#include "game/spells/PassiveAbilityInfo.h"
#include "game/spells/TPassiveAbilityInfoStorage.h"

#include <utility>

namespace dravo::input {

TPassiveAbilityListDataModel::TPassiveAbilityListDataModel(
    game::TPassiveAbilityInfoStorage *pPassiveAbilityInfoStorage)
    : m_pPassiveAbilityInfoStorage(pPassiveAbilityInfoStorage)
{
    for (const auto &entry : game::getPassiveAbilityInfoTable())
        m_abilityIds.push_back(entry.first);
}

TPassiveAbilityListDataModel::~TPassiveAbilityListDataModel() = default;

int TPassiveAbilityListDataModel::rowCount(const QModelIndex &parent) const
{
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
    game::TPassiveAbilityInfoStorage *pPassiveAbilityInfoStorage)
    : m_pPassiveAbilityInfoStorage(pPassiveAbilityInfoStorage)
    , m_pModel(std::make_shared<TPassiveAbilityListDataModel>(pPassiveAbilityInfoStorage))
{
    setSourceModel(m_pModel.get());
    setDynamicSortFilter(true);
    sort(0, Qt::AscendingOrder);
}

TPassiveAbilityListDataModelSortFilterProxy::~TPassiveAbilityListDataModelSortFilterProxy()
{
    disconnect(m_playerDataConnection);
}

void TPassiveAbilityListDataModelSortFilterProxy::setOnlyCurrentVocation(bool value)
{
    if (m_onlyCurrentVocation == value)
        return;
    m_onlyCurrentVocation = value;
    invalidate();
    emit configChanged();
}

bool TPassiveAbilityListDataModelSortFilterProxy::isUsableByCurrentVocation(std::uint8_t abilityId) const
{
    const auto pInfo = m_pPassiveAbilityInfoStorage->findPassiveAbilityInfo(abilityId);
    return pInfo && pInfo->allowedVocations.count(m_currentVocation) != 0;
}

bool TPassiveAbilityListDataModelSortFilterProxy::filterAcceptsRow(
    int sourceRow, const QModelIndex &sourceParent) const
{
    if (!m_onlyCurrentVocation)
        return true;
    const QModelIndex index = m_pModel->index(sourceRow, 0, sourceParent);
    return index.isValid() &&
        isUsableByCurrentVocation(
            static_cast<std::uint8_t>(index.data(TPassiveAbilityListDataModel::EnumIdRole).toUInt()));
}

bool TPassiveAbilityListDataModelSortFilterProxy::lessThan(
    const QModelIndex &left, const QModelIndex &right) const
{
    return left.data(TPassiveAbilityListDataModel::NameRole).toString().toLower() <
        right.data(TPassiveAbilityListDataModel::NameRole).toString().toLower();
}

QVariant TPassiveAbilityListDataModelSortFilterProxy::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    if (role != TPassiveAbilityListDataModel::UsableByCurrentVocationRole)
        return QSortFilterProxyModel::data(index, role);
    return isUsableByCurrentVocation(
        static_cast<std::uint8_t>(index.data(TPassiveAbilityListDataModel::EnumIdRole).toUInt()));
}

QVariant TPassiveAbilityListDataModelSortFilterProxy::getDataWithRoleName(
    int RowIndex, QByteArray RoleName) const
{
    const int role = m_pModel->roleNames().key(RoleName, 0);
    const QModelIndex proxyIndex = index(RowIndex, 0);
    if (!proxyIndex.isValid())
        return QString();
    return m_pModel->data(mapToSource(proxyIndex), role).toString();
}

std::uint32_t TPassiveAbilityListDataModelSortFilterProxy::enumIdAtRow(int row) const
{
    const QModelIndex proxyIndex = index(row, 0);
    return proxyIndex.isValid() ? proxyIndex.data(TPassiveAbilityListDataModel::EnumIdRole).toUInt() : 0;
}

void TPassiveAbilityListDataModelSortFilterProxy::onPlayerDataChanged()
{
    if (!m_pPlayerData) {
        m_currentVocation = 0;
        m_currentLevel = 0;
        invalidate();
        return;
    }
    bool changed = false;
    if (m_currentVocation != m_pPlayerData->getVocation()) {
        m_currentVocation = m_pPlayerData->getVocation();
        changed = true;
    }
    if (m_currentLevel != m_pPlayerData->getLevel()) {
        m_currentLevel = m_pPlayerData->getLevel();
        changed = true;
    }
    if (changed)
        invalidate();
}

void TPassiveAbilityListDataModelSortFilterProxy::setPlayerData(
    std::shared_ptr<game::TPlayerData> pPlayerData)
{
    disconnect(m_playerDataConnection);
    m_pPlayerData = std::move(pPlayerData);
    if (m_pPlayerData)
        m_playerDataConnection = connect(m_pPlayerData.get(), &game::TPlayerData::playerDataChanged, this,
            &TPassiveAbilityListDataModelSortFilterProxy::onPlayerDataChanged);
    onPlayerDataChanged();
}

} // namespace dravo::input
