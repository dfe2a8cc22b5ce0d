#pragma once

#include "friends/values/TFriendList.h"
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

} // namespace dravo::friends
