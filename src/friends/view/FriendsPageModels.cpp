/*
 * Turns friend, invitation, blacklist, badge and visibility entries into rows and named roles for
 * QML. The list models answer for one entry and one role at a time through elementData(). Two
 * proxies sit on top of a model they own and read its roles back, to filter the badges and to
 * filter and sort the friends. A new filter makes the proxy test its rows again, and the row
 * signals that follow keep its count property current.
 */
#include "friends/view/FriendsPageModels.h"

#include "appearances/imageaddresses/InterfaceImageAddresses.h"
#include "appearances/outfit/OutfitColorPalette.h"
#include "shared/textformatting/DateTimeFormatting.h"

#include <QColor>

#include <algorithm>

namespace dravo::friends {

namespace {

// Wraps the palette color in a QVariant, so QML receives a color and needs no palette of its own.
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
    // The strings are the names QML delegates bind to. A role added to ERole needs an entry here
    // and a case in elementData() before QML can use it by name.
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
        // A scoped enum does not convert to int by itself. The proxy's filterAcceptsRow() reads
        // this number back and casts it to EFriendGroup, so both sides must keep the same
        // representation.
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
    // m_Model is a member and already constructed here. The proxy only points to it, which is fine
    // because both live and die together.
    setSourceModel(&m_Model);
    // Until sort() names a column, the proxy keeps the source order and never asks lessThan().
    // Column 0 is the only one of a list model.
    sort(0, Qt::AscendingOrder);
}

void TFriendListSortProxyModel::setFilter(EShowFilter filter)
{
    m_Filter = filter;
    // Rows that drop out or come back are reported as removed or inserted, which is also what
    // announces the new count.
    invalidateFilter();
}

void TFriendListSortProxyModel::refilterAndSort()
{
    // Runs first because it reports removed and inserted rows, which the count depends on. The
    // invalidate() after it rebuilds the order too, but reports that as a layout change only.
    invalidateFilter();
    invalidate();
}

// Both indices belong to the source model, so row() is the stored position and not the one on
// screen. With "Anna" stored in row 4 and "anna" in row 1, the lowercased names are equal and row
// 1 comes first.
bool TFriendListSortProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const auto name = [](const QModelIndex &index) {
        return index.data(TFriendListModel::MainCharacterNameRole).toString().toLower();
    };
    // The comparison goes by character code and not by the rules of a language: "Äbel" comes after
    // "Zoe".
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
    // Decided before the group is looked at, so this filter also shows an entry whose group is
    // NoFriend.
    if (m_Filter == TFriendsFriendListPageController::ShowAll)
        return true;
    // Each group passes under exactly one filter. A Friend entry, value 2, is accepted for
    // ShowFriends and refused for ShowContacts and ShowCloseFriends.
    switch (static_cast<EFriendGroup>(index.data(TFriendListModel::FriendGroupRole).toInt())) {
    case EFriendGroup::Contact:
        return m_Filter == TFriendsFriendListPageController::ShowContacts;
    case EFriendGroup::Friend:
        return m_Filter == TFriendsFriendListPageController::ShowFriends;
    case EFriendGroup::CloseFriend:
        return m_Filter == TFriendsFriendListPageController::ShowCloseFriends;
    // NoFriend and unknown values end here and are visible under ShowAll only.
    default:
        return false;
    }
}

TInviteListModel::TInviteListModel()
{
    announceRowCountChanges(this);
}

QHash<int, QByteArray> TInviteListModel::roleNames() const
{
    static const QHash<int, QByteArray> names {
        { AccountIdRole, "accountID" },
        { MainCharacterNameRole, "maincharName" },
        { TitleRole, "title" },
        { InviterNameRole, "inviterName" },
        { InviteDateRole, "inviteDate" },
    };
    return names;
}

QVariant TInviteListModel::elementData(const TInviteList::TInviteListEntry &entry, int role) const
{
    switch (role) {
    case AccountIdRole:
        return QVariant::fromValue(static_cast<uint>(entry.accountId));
    case MainCharacterNameRole:
        return entry.mainCharacterName;
    case TitleRole:
        return entry.title;
    case InviterNameRole:
        return entry.inviterName;
    case InviteDateRole:
        // QML gets finished text instead of the raw seconds, so the date cannot be compared or
        // reformatted there.
        return dravo::shared::formatTimestampWithSeconds(entry.inviteDate);
    default:
        return {};
    }
}

TBlacklistModel::TBlacklistModel()
{
    announceRowCountChanges(this);
}

QHash<int, QByteArray> TBlacklistModel::roleNames() const
{
    static const QHash<int, QByteArray> names {
        { AccountIdRole, "accountID" },
        { MainCharacterNameRole, "maincharName" },
        { BlacklistDateRole, "blacklistDate" },
    };
    return names;
}

QVariant TBlacklistModel::elementData(const TBlacklist::TBlacklistEntry &entry, int role) const
{
    switch (role) {
    case AccountIdRole:
        return QVariant::fromValue(static_cast<uint>(entry.accountId));
    case MainCharacterNameRole:
        return entry.mainCharacterName;
    case BlacklistDateRole:
        // Formatted like the invite date, so both pages show times the same way.
        return dravo::shared::formatTimestampWithSeconds(entry.blacklistDate);
    default:
        return {};
    }
}

QHash<int, QByteArray> TAccountBadgesPageModel::roleNames() const
{
    static const QHash<int, QByteArray> names {
        { BadgeIdRole, "badgeID" },
        { BadgeNameRole, "badgeName" },
        { BadgeDescriptionRole, "badgeDescription" },
        { BadgeIconRole, "badgeIcon" },
        { IsBadgeVisibleRole, "isBadgeVisible" },
        { IsBadgeUnlockedRole, "isBadgeUnlocked" },
    };
    return names;
}

QVariant TAccountBadgesPageModel::elementData(const TAccountBadge &badge, int role) const
{
    switch (role) {
    case BadgeIdRole:
        return QVariant::fromValue(static_cast<uint>(badge.badgeId));
    case BadgeNameRole:
        return badge.name;
    case BadgeDescriptionRole:
        return badge.description;
    case BadgeIconRole:
        // The icon address is derived from the badge id on request; the entry itself stores none.
        return appearances::getFriendBadgeIconUrl(badge.badgeId);
    case IsBadgeVisibleRole:
        return badge.isVisible;
    case IsBadgeUnlockedRole:
        return badge.isUnlocked;
    default:
        return {};
    }
}

TAccountBadgesSortProxyModel::TAccountBadgesSortProxyModel()
{
    announceRowCountChanges(this);
    // There is no sort() call here, unlike in the friend list proxy, so the badges stay in their
    // stored order.
    setSourceModel(&m_Model);
}

// Takes a plain int, so values outside EFilter are possible; filterAcceptsRow() then refuses every
// row.
void TAccountBadgesSortProxyModel::setFilter(int filter)
{
    m_Filter = filter;
    invalidateFilter();
}

bool TAccountBadgesSortProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QModelIndex index = m_Model.index(sourceRow, 0, sourceParent);
    const auto flag = [&index](int role) { return index.data(role).toBool(); };
    // Locked or unlocked and public or hidden are independent flags, and a filter tests just one
    // of them. An unlocked badge that is not visible appears under ShowAll, ShowUnlocked and
    // ShowHidden.
    switch (m_Filter) {
    case ShowAll:
        return true;
    case ShowLocked:
        return !flag(TAccountBadgesPageModel::IsBadgeUnlockedRole);
    case ShowUnlocked:
        return flag(TAccountBadgesPageModel::IsBadgeUnlockedRole);
    case ShowPublic:
        return flag(TAccountBadgesPageModel::IsBadgeVisibleRole);
    case ShowHidden:
        return !flag(TAccountBadgesPageModel::IsBadgeVisibleRole);
    default:
        return false;
    }
}

QHash<int, QByteArray> TVisibilitySettingsModel::roleNames() const
{
    static const QHash<int, QByteArray> names {
        { SettingTypeRole, "settingType" },
        { ShowCharacterInfoRole, "showCharacterInfo" },
        { ShowAccountInfoRole, "showAccountInfo" },
        { AllowInspectRole, "allowInspect" },
        { EnableShowCharacterInfoRole, "enableShowCharacterInfo" },
        { EnableShowAccountInfoRole, "enableShowAccountInfo" },
        { EnableAllowInspectRole, "enableAllowInspect" },
    };
    return names;
}

// Finds the entry that applies to everybody by its group and not by its position, so the order of
// the settings does not matter.
TVisibilitySetting TVisibilitySettingsModel::noFriendSetting() const
{
    const auto &settings = elements();
    const auto found = std::find_if(settings.begin(), settings.end(),
        [](const TVisibilitySetting &setting) { return setting.group == EFriendGroup::NoFriend; });
    // The default setting grants nothing, so without a NoFriend entry each row shows its own flags
    // and all of them stay editable.
    return found == settings.end() ? TVisibilitySetting() : *found;
}

// What a row reports depends on the NoFriend entry as well as on its own, so a change to that
// entry alters the other rows too.
QVariant TVisibilitySettingsModel::elementData(const TVisibilitySetting &setting, int role) const
{
    const TVisibilitySetting everybody = noFriendSetting();
    const bool isEverybody = setting.group == EFriendGroup::NoFriend;
    switch (role) {
    case SettingTypeRole:
        return static_cast<int>(setting.group);
    case ShowCharacterInfoRole:
        // The stored flag is left alone and only the answer is combined. If everybody may see the
        // character info, a Friend row that stores false reports true, and reports its own false
        // again once everybody loses the permission.
        return setting.showCharacterInfo || everybody.showCharacterInfo;
    case ShowAccountInfoRole:
        return setting.showAccountInfo || everybody.showAccountInfo;
    case AllowInspectRole:
        return setting.allowInspect || everybody.allowInspect;
    case EnableShowCharacterInfoRole:
        // The NoFriend row has to stay editable, or a permission granted to everybody could not be
        // withdrawn. With everybody's flag set, that row yields true here and a Friend row false;
        // with it cleared, both yield true.
        return isEverybody || !everybody.showCharacterInfo;
    case EnableShowAccountInfoRole:
        return isEverybody || !everybody.showAccountInfo;
    case EnableAllowInspectRole:
        return isEverybody || !everybody.allowInspect;
    default:
        return {};
    }
}

} // namespace dravo::friends
