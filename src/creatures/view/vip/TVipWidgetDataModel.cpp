/*
 * Presents the storage's VIPs as a flat list with one row per VIP and group, or a single row for a
 * VIP without groups, in the order of getAllVipData(). Storage signals drive it: record and group
 * changes first try updateRowsInPlace() and fall back to rebuildRenderInfos(), state changes go to
 * the rows themselves, and a removal takes out the rows of that VIP. A row that changes on its
 * own, as when its highlight ends, comes back through onVipRenderInfoChanged() and becomes
 * dataChanged for that row alone.
 */
#include "creatures/view/vip/TVipWidgetDataModel.h"

#include "creatures/view/vip/TVipRenderInfo.h"
#include "creatures/vip/TVipStorage.h"

#include <algorithm>

namespace dravo::creatures {

using creatures::TCharacterID;

namespace {

// What a row's change may touch; the first-row flag never changes.
const QVector<int> &changedRoles()
{
    using Model = TVipWidgetDataModel;
    static const QVector<int> Roles { Model::VipNameRole, Model::VipHighlightedRole, Model::VipStateRole,
        Model::VipIconIdRole, Model::GroupNameRole };
    return Roles;
}

} // namespace

TVipWidgetDataModel::TVipWidgetDataModel() = default;

TVipWidgetDataModel::~TVipWidgetDataModel()
{
    m_StorageConnections.disconnectAll();
}

int TVipWidgetDataModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_Rows.size());
}

QVariant TVipWidgetDataModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= static_cast<int>(m_Rows.size()))
        return {};
    const TVipRenderInfo &row = *m_Rows[static_cast<std::size_t>(index.row())];
    switch (role) {
    case VipNameRole:
        return row.name();
    case VipStateRole:
        return static_cast<int>(row.state());
    case VipHighlightedRole:
        return row.isHighlighted();
    case VipIconIdRole:
        return static_cast<int>(row.iconID());
    case GroupNameRole:
        return row.groupName();
    case FirstRowOfVipRole:
        return row.isFirstRowOfVip();
    default:
        return {};
    }
}

QHash<int, QByteArray> TVipWidgetDataModel::roleNames() const
{
    // FirstRowOfVipRole gets no name for QML delegates and is there for callers of data().
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(VipNameRole, "vipName");
    names.insert(VipStateRole, "vipState");
    names.insert(VipHighlightedRole, "vipHighlighted");
    names.insert(VipIconIdRole, "vipIconId");
    names.insert(GroupNameRole, "groupName");
    return names;
}

void TVipWidgetDataModel::setVipStorage(std::shared_ptr<creatures::TVipStorage> pVipStorage)
{
    // Old signals are cut before the pointer changes, and the rows are rebuilt last, so no row
    // keeps data from the old storage.
    m_StorageConnections.disconnectAll();
    m_pVipStorage = std::move(pVipStorage);
    m_Groups.clear();
    if (m_pVipStorage) {
        using creatures::TVipStorage;
        const TVipStorage *pStorage = m_pVipStorage.get();
        m_StorageConnections.add(connect(pStorage, &TVipStorage::vipDataChangedOrAdded, this,
            &TVipWidgetDataModel::onVipDataChangedOrAdded));
        m_StorageConnections.add(
            connect(pStorage, &TVipStorage::vipStateChanged, this, &TVipWidgetDataModel::onVipStateChanged));
        m_StorageConnections.add(
            connect(pStorage, &TVipStorage::vipDataRemoved, this, &TVipWidgetDataModel::onVipRemoved));
        m_StorageConnections.add(connect(
            pStorage, &TVipStorage::vipGroupDataChanged, this, &TVipWidgetDataModel::onVipGroupDataChanged));
    }
    rebuildRenderInfos();
}

// The record passed in is ignored; the storage is read again as a whole, since a changed
// membership can change the number of rows.
void TVipWidgetDataModel::onVipDataChangedOrAdded(creatures::TVipData)
{
    if (!m_pVipStorage || !updateRowsInPlace())
        rebuildRenderInfos();
}

void TVipWidgetDataModel::onVipGroupDataChanged()
{
    if (!m_pVipStorage || !updateRowsInPlace())
        rebuildRenderInfos();
}

QString TVipWidgetDataModel::groupNameOf(std::int8_t groupID) const
{
    // A negative id is an unsigned one above 127, as -56 for 200. An unknown id gets the name used
    // for ungrouped VIPs.
    const auto found = m_Groups.find(static_cast<std::uint8_t>(groupID));
    return found != m_Groups.end() ? found->second.name : qtTrId("vip_ungrouped_group_name");
}

// The check for empty has to come first: a VIP without groups still has a row with index 0, which
// would read past the end.
QString TVipWidgetDataModel::groupNameOfRow(const creatures::TVipData &vip, std::size_t groupIndex) const
{
    return vip.groupIDs.empty() ? qtTrId("vip_ungrouped_group_name") : groupNameOf(vip.groupIDs[groupIndex]);
}

// Works in two passes, so a mismatch found late leaves the rows untouched for the rebuild.
// Updating in place keeps the row objects, and with them a running highlight that a rebuild would
// lose.
bool TVipWidgetDataModel::updateRowsInPlace()
{
    const std::vector<creatures::TVipData> vips = m_pVipStorage->getAllVipData();
    std::size_t row = 0;
    for (const creatures::TVipData &vip : vips) {
        const std::size_t count = std::max<std::size_t>(1, vip.groupIDs.size());
        for (std::size_t i = 0; i < count; ++i, ++row) {
            if (row >= m_Rows.size() || m_Rows[row]->characterID() != vip.characterID ||
                m_Rows[row]->isFirstRowOfVip() != (i == 0))
                return false;
        }
    }
    // Rows left over mean that a VIP or a membership has gone; the loop above catches only missing
    // or differing rows.
    if (row != m_Rows.size())
        return false;
    // Must precede the second pass, where groupNameOfRow() reads the new names.
    m_Groups = m_pVipStorage->getGroups();
    row = 0;
    for (const creatures::TVipData &vip : vips) {
        const std::size_t count = std::max<std::size_t>(1, vip.groupIDs.size());
        for (std::size_t i = 0; i < count; ++i, ++row) {
            if (m_Rows[row]->updateFrom(vip, groupNameOfRow(vip, i))) {
                const QModelIndex changed = index(static_cast<int>(row));
                emit dataChanged(changed, changed, changedRoles());
            }
        }
    }
    return true;
}

void TVipWidgetDataModel::rebuildRenderInfos()
{
    // With no rows the last index would be -1, which is not a range that may be announced.
    if (!m_Rows.empty()) {
        beginRemoveRows(QModelIndex(), 0, static_cast<int>(m_Rows.size()) - 1);
        m_Rows.clear();
        endRemoveRows();
    }
    if (!m_pVipStorage)
        return;
    m_Groups = m_pVipStorage->getGroups();
    for (const creatures::TVipData &vip : m_pVipStorage->getAllVipData()) {
        const int first = static_cast<int>(m_Rows.size());
        const int count = std::max<int>(1, static_cast<int>(vip.groupIDs.size()));
        // The range is inclusive: with 4 rows present and a VIP in 2 groups it is 4 to 5. Both
        // rows must be in m_Rows before endInsertRows().
        beginInsertRows(QModelIndex(), first, first + count - 1);
        for (int i = 0; i < count; ++i) {
            auto pRow = std::make_shared<TVipRenderInfo>(
                vip, groupNameOfRow(vip, static_cast<std::size_t>(i)), i == 0);
            // Each row announces itself alone: the rows of one VIP change one by one.
            connect(pRow.get(), &TVipRenderInfo::vipRenderInfoChanged, this,
                [this, pChanged = pRow.get()] { onVipRenderInfoChanged(*pChanged); });
            m_Rows.push_back(std::move(pRow));
        }
        endInsertRows();
    }
}

void TVipWidgetDataModel::onVipStateChanged(TCharacterID CharacterID, creatures::EVipState State)
{
    // Copied first: a change notice may reach code that changes the rows.
    const std::vector<std::shared_ptr<TVipRenderInfo>> rows = m_Rows;
    for (const auto &pRow : rows) {
        if (pRow->characterID() == CharacterID)
            pRow->changeState(State);
    }
}

void TVipWidgetDataModel::onVipRenderInfoChanged(const TVipRenderInfo &row)
{
    const auto found =
        std::find_if(m_Rows.begin(), m_Rows.end(), [&row](const auto &pRow) { return pRow.get() == &row; });
    // A row already taken out may still signal while onVipStateChanged() holds its copy, and it
    // has no index any more.
    if (found == m_Rows.end())
        return;
    const QModelIndex changed = index(static_cast<int>(found - m_Rows.begin()));
    emit dataChanged(changed, changed, changedRoles());
}

void TVipWidgetDataModel::onVipRemoved(TCharacterID CharacterID)
{
    // Erasing shifts the later rows and invalidates the iterator, so the search starts over each
    // time; a VIP in 3 groups is removed in three steps.
    for (;;) {
        const auto found = std::find_if(m_Rows.begin(), m_Rows.end(),
            [CharacterID](const auto &pRow) { return pRow->characterID() == CharacterID; });
        if (found == m_Rows.end())
            return;
        const int row = static_cast<int>(found - m_Rows.begin());
        beginRemoveRows(QModelIndex(), row, row);
        m_Rows.erase(found);
        endRemoveRows();
    }
}

} // namespace dravo::creatures
