#pragma once

#include "cyclopedia/characterinfo/TItemInformation.h"
#include "cyclopedia/storage/TCharacterInfoRecords.h"
#include "shared/listmodel/TSimpleVectorAbstractListModel.h"

#include <QSortFilterProxyModel>

#include <memory>

namespace dravo::config {
class TClientOptions;
}

namespace dravo::cyclopedia {

// The items a character owns with the amounts in each place it keeps them.
// The loot highlight follows the client's loot colouring option: a change of
// the option redraws the highlights of every row.
class TItemSummaryModel : public shared::TSimpleVectorAbstractListModel<TItemInformation> {
    Q_OBJECT

public:
    enum ERole {
        AppearanceTypeIDRole = Qt::UserRole + 1,
        UpgradeTierRole,
        NameRole,
        InventoryAmountRole,
        StashAmountRole,
        DepotAmountRole,
        InboxAmountRole,
        StoreInboxAmountRole,
        TotalAmountRole,
        LootValueSourceUnderRole,
        LootValueSourceOverRole,
    };

    explicit TItemSummaryModel(std::shared_ptr<config::TClientOptions> pClientOptions);

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant elementData(const TItemInformation &element, int role) const override;

private:
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
};

// The item summary limited to the places the player ticked and to names
// containing the search text, ordered by name and then by tier.
class TItemSummaryModelSortFilterProxy : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(bool showInventory READ showInventory WRITE setShowInventory NOTIFY filterChanged)
    Q_PROPERTY(bool showStash READ showStash WRITE setShowStash NOTIFY filterChanged)
    Q_PROPERTY(bool showDepot READ showDepot WRITE setShowDepot NOTIFY filterChanged)
    Q_PROPERTY(bool showInbox READ showInbox WRITE setShowInbox NOTIFY filterChanged)
    Q_PROPERTY(bool showStoreInbox READ showStoreInbox WRITE setShowStoreInbox NOTIFY filterChanged)

public:
    explicit TItemSummaryModelSortFilterProxy(std::shared_ptr<config::TClientOptions> pClientOptions);
    ~TItemSummaryModelSortFilterProxy() override;

    TItemSummaryModel &model() { return m_Model; }

    bool showInventory() const { return m_ShowInventory; }
    void setShowInventory(bool show) { setLocationFlag(m_ShowInventory, show); }
    bool showStash() const { return m_ShowStash; }
    void setShowStash(bool show) { setLocationFlag(m_ShowStash, show); }
    bool showDepot() const { return m_ShowDepot; }
    void setShowDepot(bool show) { setLocationFlag(m_ShowDepot, show); }
    bool showInbox() const { return m_ShowInbox; }
    void setShowInbox(bool show) { setLocationFlag(m_ShowInbox, show); }
    bool showStoreInbox() const { return m_ShowStoreInbox; }
    void setShowStoreInbox(bool show) { setLocationFlag(m_ShowStoreInbox, show); }

    Q_INVOKABLE void updateNameFilter(const QString &NameFilter);

signals:
    void filterChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    void setLocationFlag(bool &flag, bool value);

    TItemSummaryModel m_Model;
    QString m_NameFilter;
    bool m_ShowInventory = true;
    bool m_ShowStash = false;
    bool m_ShowDepot = false;
    bool m_ShowInbox = false;
    bool m_ShowStoreInbox = false;
};

// Names with a count: the store blessings and the hireling outfits.
class TSimpleNameAndCountModel : public shared::TSimpleVectorAbstractListModel<TNameAndCount> {
    Q_OBJECT

public:
    enum ERole { NameRole = Qt::UserRole + 1, CountRole };

    using TSimpleVectorAbstractListModel::TSimpleVectorAbstractListModel;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant elementData(const TNameAndCount &element, int role) const override;
};

// The house items bought in the store.
class THouseItemModel : public shared::TSimpleVectorAbstractListModel<THouseItem> {
    Q_OBJECT

public:
    enum ERole { AppearanceTypeIDRole = Qt::UserRole + 1, NameRole, CountRole };

    using TSimpleVectorAbstractListModel::TSimpleVectorAbstractListModel;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant elementData(const THouseItem &element, int role) const override;
};

// The character titles; its roles start one above the first user role.
class TTitlesModel : public shared::TSimpleVectorAbstractListModel<TCharacterTitle> {
    Q_OBJECT

public:
    enum ERole {
        TitleIdRole = Qt::UserRole + 2,
        NameRole,
        DescriptionRole,
        IsPermanentRole,
        IsUnlockedRole,
        CanBeChosenRole,
    };

    using TSimpleVectorAbstractListModel::TSimpleVectorAbstractListModel;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant elementData(const TCharacterTitle &element, int role) const override;
};

// The titles by name, limited to a kind and to names containing a text.
class TTitlesSortProxyModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(QString nameFilter READ nameFilter WRITE setNameFilter NOTIFY filterChanged)
    Q_PROPERTY(EQmlTitleFilter titleFilter READ titleFilter WRITE setTitleFilter NOTIFY filterChanged)

public:
    enum EQmlTitleFilter {
        ShowAllTitles = 0,
        ShowPermanentTitles = 1,
        ShowTemporaryTitles = 2,
        ShowUnlockedTitles = 3,
        ShowLockedTitles = 4,
    };
    Q_ENUM(EQmlTitleFilter)

    TTitlesSortProxyModel();
    ~TTitlesSortProxyModel() override;

    TTitlesModel &model() { return m_Model; }
    const QString &nameFilter() const { return m_NameFilter; }
    void setNameFilter(const QString &nameFilter);
    EQmlTitleFilter titleFilter() const { return m_TitleFilter; }
    void setTitleFilter(EQmlTitleFilter titleFilter);

signals:
    void filterChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    TTitlesModel m_Model;
    QString m_NameFilter;
    EQmlTitleFilter m_TitleFilter = ShowAllTitles;
};

} // namespace dravo::cyclopedia
