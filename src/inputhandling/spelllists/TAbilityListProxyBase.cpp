/*
 * Sits between a list model and its view, sorting by name and refiltering when a filter choice or
 * the character changes. Player data arrives through followPlayerData, and each change signal
 * leads to onPlayerDataChanged, which caches vocation and level for the derived filters and
 * invalidates the proxy. The derived class must call attachModel before any row can be shown.
 */
#include "inputhandling/spelllists/TAbilityListProxyBase.h"

#include "game/player/TPlayerData.h"

#include <QAbstractListModel>

#include <utility>

namespace dravo::input {

TAbilityListProxyBase::TAbilityListProxyBase(
    std::shared_ptr<QAbstractListModel> pModel, int enumIdRole, int nameRole)
    : m_pModel(std::move(pModel))
    , m_enumIdRole(enumIdRole)
    , m_nameRole(nameRole)
{
}

void TAbilityListProxyBase::attachModel()
{
    setSourceModel(m_pModel.get());
    setDynamicSortFilter(true);
    // Together with the dynamic sort filter this keeps column 0 in lessThan order when source rows
    // change later.
    sort(0, Qt::AscendingOrder);
}

TAbilityListProxyBase::~TAbilityListProxyBase()
{
    disconnect(m_playerDataConnection);
}

std::uint32_t TAbilityListProxyBase::enumIdOf(const QModelIndex &index) const
{
    return index.isValid() ? index.data(m_enumIdRole).toUInt() : 0;
}

std::uint32_t TAbilityListProxyBase::enumIdAtRow(int row) const
{
    return enumIdOf(index(row, 0));
}

QVariant TAbilityListProxyBase::getDataWithRoleName(int RowIndex, QByteArray RoleName) const
{
    // An unknown role name falls back to role 0, Qt::DisplayRole.
    const int role = m_pModel->roleNames().key(RoleName, 0);
    const QModelIndex proxyIndex = index(RowIndex, 0);
    if (!proxyIndex.isValid())
        return QString();
    // The source model answers, not the proxy's own computed roles.
    return m_pModel->data(mapToSource(proxyIndex), role).toString();
}

bool TAbilityListProxyBase::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    return left.data(m_nameRole).toString().toLower() < right.data(m_nameRole).toString().toLower();
}

void TAbilityListProxyBase::setFilter(bool &setting, bool value)
{
    if (setting == value)
        return;
    setting = value;
    invalidate();
    emit configChanged();
}

bool TAbilityListProxyBase::readPlayerData(const game::TPlayerData *)
{
    return false;
}

void TAbilityListProxyBase::onPlayerDataChanged()
{
    if (!m_pPlayerData) {
        // Here the result is ignored, since the rows are filtered again in any case.
        readPlayerData(nullptr);
        m_currentVocation = 0;
        m_currentLevel = 0;
        invalidate();
        return;
    }
    // Runs before the comparisons so that the derived class stores its part even if vocation and
    // level are unchanged; one invalidate then covers all three.
    bool changed = readPlayerData(m_pPlayerData.get());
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

void TAbilityListProxyBase::followPlayerData(std::shared_ptr<game::TPlayerData> pPlayerData)
{
    disconnect(m_playerDataConnection);
    m_pPlayerData = std::move(pPlayerData);
    if (m_pPlayerData)
        m_playerDataConnection = connect(m_pPlayerData.get(), &game::TPlayerData::playerDataChanged, this,
            &TAbilityListProxyBase::onPlayerDataChanged);
    // The signal tells only of later changes, so the present state is read once here.
    onPlayerDataChanged();
}

} // namespace dravo::input
