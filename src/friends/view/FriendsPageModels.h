#pragma once

#include "friends/values/TAccountBadge.h"
#include "friends/values/TBlacklist.h"
#include "friends/values/TFriendList.h"
#include "friends/values/TInviteList.h"
#include "friends/values/TVisibilitySetting.h"
#include "friends/view/TFriendsFriendListPageController.h"
#include "shared/listmodel/TSimpleVectorAbstractListModel.h"

#include <QSortFilterProxyModel>

// The list models of the social dialog's friend pages; each page owns its
// own and nothing else uses them.
namespace dravo::friends {

// A page model's row count for QML, announced after rows come or go.
template<typename TModel>
void announceRowCountChanges(TModel *pModel)
{
    QObject::connect(pModel, &QAbstractItemModel::rowsInserted, pModel, &TModel::rowCountChanged);
    QObject::connect(pModel, &QAbstractItemModel::rowsRemoved, pModel, &TModel::rowCountChanged);
}

// The befriended accounts in the stored order.
class TFriendListModel : public shared::TSimpleVectorAbstractListModel<TFriendList::TFriendEntry> {
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY rowCountChanged)

public:
    enum ERole {
        AccountIdRole = Qt::UserRole + 1,
        MainCharacterNameRole,
        TitleRole,
        FriendGroupRole,
        WorldRole,
        VocationRole,
        LevelRole,
        OutfitIdRole,
        OutfitHeadColorRole,
        OutfitTorsoColorRole,
        OutfitLegsColorRole,
        OutfitDetailColorRole,
        OutfitFirstAddOnRole,
        OutfitSecondAddOnRole,
    };

    TFriendListModel();

    QHash<int, QByteArray> roleNames() const override;

signals:
    void rowCountChanged();

protected:
    QVariant elementData(const TFriendList::TFriendEntry &entry, int role) const override;
};

// Sorts the friends by name, ignoring case, keeping the stored order among
// equal names, and shows the chosen group.
class TFriendListSortProxyModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY rowCountChanged)

public:
    using EShowFilter = TFriendsFriendListPageController::EShowFilter;

    TFriendListSortProxyModel();

    TFriendListModel &model() { return m_Model; }
    EShowFilter filter() const { return m_Filter; }
    void setFilter(EShowFilter filter);
    void refilterAndSort();

signals:
    void rowCountChanged();

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    TFriendListModel m_Model;
    EShowFilter m_Filter = TFriendsFriendListPageController::ShowAll;
};

// Friend invitations in the stored order.
class TInviteListModel : public shared::TSimpleVectorAbstractListModel<TInviteList::TInviteListEntry> {
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY rowCountChanged)

public:
    enum ERole {
        AccountIdRole = Qt::UserRole + 1,
        MainCharacterNameRole,
        TitleRole,
        InviterNameRole,
        InviteDateRole,
    };

    TInviteListModel();

    QHash<int, QByteArray> roleNames() const override;

signals:
    void rowCountChanged();

protected:
    QVariant elementData(const TInviteList::TInviteListEntry &entry, int role) const override;
};

// The blacklisted accounts in the stored order.
class TBlacklistModel : public shared::TSimpleVectorAbstractListModel<TBlacklist::TBlacklistEntry> {
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY rowCountChanged)

public:
    enum ERole {
        AccountIdRole = Qt::UserRole + 1,
        MainCharacterNameRole,
        BlacklistDateRole,
    };

    TBlacklistModel();

    QHash<int, QByteArray> roleNames() const override;

signals:
    void rowCountChanged();

protected:
    QVariant elementData(const TBlacklist::TBlacklistEntry &entry, int role) const override;
};

// The account's own badges, for the badges page.
class TAccountBadgesPageModel : public shared::TSimpleVectorAbstractListModel<TAccountBadge> {
    Q_OBJECT

public:
    enum ERole {
        BadgeIdRole = Qt::UserRole + 1,
        BadgeNameRole,
        BadgeDescriptionRole,
        BadgeIconRole,
        IsBadgeVisibleRole,
        IsBadgeUnlockedRole,
    };

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant elementData(const TAccountBadge &badge, int role) const override;
};

// Shows the badges one flag of the chosen filter asks for, in the stored order.
class TAccountBadgesSortProxyModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY rowCountChanged)

public:
    // The values of TFriendsBadgesPageController::EBadgeFilter.
    enum EFilter { ShowAll = 0, ShowLocked = 1, ShowUnlocked = 2, ShowPublic = 3, ShowHidden = 4 };

    TAccountBadgesSortProxyModel();

    TAccountBadgesPageModel &model() { return m_Model; }
    int filter() const { return m_Filter; }
    void setFilter(int filter);

signals:
    void rowCountChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    TAccountBadgesPageModel m_Model;
    int m_Filter = ShowAll;
};

// What each friend group may see; a permission of everybody (NoFriend) shows
// as granted, and fixed, in every other group.
class TVisibilitySettingsModel : public shared::TSimpleVectorAbstractListModel<TVisibilitySetting> {
    Q_OBJECT

public:
    enum ERole {
        SettingTypeRole = Qt::UserRole + 1,
        ShowCharacterInfoRole,
        ShowAccountInfoRole,
        AllowInspectRole,
        EnableShowCharacterInfoRole,
        EnableShowAccountInfoRole,
        EnableAllowInspectRole,
    };

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant elementData(const TVisibilitySetting &setting, int role) const override;

private:
    TVisibilitySetting noFriendSetting() const;
};

} // namespace dravo::friends
