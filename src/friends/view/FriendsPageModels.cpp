#include "friends/view/FriendsPageModels.h"

#include "appearances/outfit/OutfitColorPalette.h"

#include <QColor>

namespace dravo::friends {

namespace {

QVariant outfitColor(std::uint8_t index)
{
    return QVariant::fromValue(appearances::outfitColorFromIndex(index));
}

} // namespace

TFriendListModel::TFriendListModel()
{
    announceRowCountChanges(this);
}

QHash<int, QByteArray> TFriendListModel::roleNames() const
{
    static const QHash<int, QByteArray> names {
        { AccountIdRole, "accountID" },
        { MainCharacterNameRole, "maincharName" },
        { TitleRole, "title" },
        { FriendGroupRole, "friendGroup" },
        { WorldRole, "world" },
        { VocationRole, "vocation" },
        { LevelRole, "level" },
        { OutfitIdRole, "outfitID" },
        { OutfitHeadColorRole, "outfitHeadColor" },
        { OutfitTorsoColorRole, "outfitTorsoColor" },
        { OutfitLegsColorRole, "outfitLegsColor" },
        { OutfitDetailColorRole, "outfitDetailColor" },
        { OutfitFirstAddOnRole, "outfitFirstAddOn" },
        { OutfitSecondAddOnRole, "outfitSecondAddOn" },
    };
    return names;
}

QVariant TFriendListModel::elementData(const TFriendList::TFriendEntry &entry, int role) const
{
    switch (role) {
    case AccountIdRole:
        return QVariant::fromValue(static_cast<uint>(entry.accountId));
    case MainCharacterNameRole:
        return entry.name;
    case TitleRole:
        return entry.title;
    case FriendGroupRole:
        return static_cast<int>(entry.friendGroup);
    case WorldRole:
        return entry.world;
    case VocationRole:
        return entry.vocation;
    case LevelRole:
        return static_cast<int>(entry.level);
    case OutfitIdRole:
        return static_cast<int>(entry.outfitId);
    case OutfitHeadColorRole:
        return outfitColor(entry.headColor);
    case OutfitTorsoColorRole:
        return outfitColor(entry.torsoColor);
    case OutfitLegsColorRole:
        return outfitColor(entry.legsColor);
    case OutfitDetailColorRole:
        return outfitColor(entry.detailColor);
    case OutfitFirstAddOnRole:
        return entry.addon1;
    case OutfitSecondAddOnRole:
        return entry.addon2;
    default:
        return {};
    }
}

TFriendListSortProxyModel::TFriendListSortProxyModel()
{
    announceRowCountChanges(this);
    setSourceModel(&m_Model);
    sort(0, Qt::AscendingOrder);
}

void TFriendListSortProxyModel::setFilter(EShowFilter filter)
{
    m_Filter = filter;
    invalidateFilter();
}

void TFriendListSortProxyModel::refilterAndSort()
{
    invalidateFilter();
    invalidate();
}

bool TFriendListSortProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const auto name = [](const QModelIndex &index) {
        return index.data(TFriendListModel::MainCharacterNameRole).toString().toLower();
    };
    const QString leftName = name(left);
    const QString rightName = name(right);
    // A row coming back through the filter is placed by comparison, not by a
    // stable sort: equal names compare by their stored order.
    return leftName == rightName ? left.row() < right.row() : leftName < rightName;
}

bool TFriendListSortProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QModelIndex index = m_Model.index(sourceRow, 0, sourceParent);
    if (!index.isValid())
        return false;
    if (m_Filter == TFriendsFriendListPageController::ShowAll)
        return true;
    switch (static_cast<EFriendGroup>(index.data(TFriendListModel::FriendGroupRole).toInt())) {
    case EFriendGroup::Contact:
        return m_Filter == TFriendsFriendListPageController::ShowContacts;
    case EFriendGroup::Friend:
        return m_Filter == TFriendsFriendListPageController::ShowFriends;
    case EFriendGroup::CloseFriend:
        return m_Filter == TFriendsFriendListPageController::ShowCloseFriends;
    default:
        return false;
    }
}

} // namespace dravo::friends
