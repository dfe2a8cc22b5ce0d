#pragma once

#include "appearances/types/TAppearanceType.h"
#include "appearances/view/lists/TAppearanceTypeFilter.h"
#include "shared/listmodel/TPartialUpdateVectorAbstractListModel.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QCollator>
#include <QSortFilterProxyModel>

#include <memory>
#include <vector>

namespace dravo::config {
class TClientOptions;
}
namespace dravo::container {
class TObjectCountStorage;
}
namespace dravo::cyclopedia {
class TItemPriceStorage;
class TItemTrackingStorage;
} // namespace dravo::cyclopedia
namespace dravo::game {
class TPlayerData;
}

namespace dravo::appearances {

// Entries of one kind and tier stand together; the type id is not part of the key.
struct TAppearanceTypeListModelIdentifierLess {
    bool operator()(const appearances::TUpgradeableAppearanceType &a,
        const appearances::TUpgradeableAppearanceType &b) const;
};
struct TAppearanceTypeListModelIdentifierEqual {
    bool operator()(const appearances::TUpgradeableAppearanceType &a,
        const appearances::TUpgradeableAppearanceType &b) const;
};

// Item types with their counts, loot values and tracking state, for the
// market, the depot search and the item information. Used through
// TAppearanceTypeListModelSortFilterProxy.
class TAppearanceTypeListModel
    : public shared::TPartialUpdateVectorAbstractListModel<appearances::TUpgradeableAppearanceType,
          TAppearanceTypeListModelIdentifierLess, TAppearanceTypeListModelIdentifierEqual> {
    Q_OBJECT

public:
    enum ERoles {
        TypeIdRole = Qt::UserRole + 1,
        DisplayTypeIdRole,
        CumulativeCountRole,
        TypeCountRole,
        CountStringRole,
        CountAndNameTooltipRole,
        TypeNameRole,
        LootValueUnderItemRole,
        LootValueOverItemRole,
        HighlightTextRole,
        ClassificationRole,
        UpgradeTierRole,
        MarketCategoryRole,
        DecoItemObjectIdRole,
    };

    // Short counts show "65k+" and "12k"; count by own id counts, and shows,
    // the type's own id instead of its alternative id.
    TAppearanceTypeListModel(bool shortCounts, bool trackingHighlight, bool countByOwnId,
        std::shared_ptr<config::TClientOptions> pOptions);
    ~TAppearanceTypeListModel() override;

    QHash<int, QByteArray> roleNames() const override;
    QVariant elementData(const appearances::TUpgradeableAppearanceType &element, int role) const override;

    // The entry of the index's row; a shared empty entry for any other index.
    const appearances::TUpgradeableAppearanceType &getAppearanceTypeInfo(const QModelIndex &index) const;
    void connectToStorages(std::shared_ptr<cyclopedia::TItemPriceStorage> pPrices,
        std::shared_ptr<cyclopedia::TItemTrackingStorage> pTracking,
        std::shared_ptr<container::TObjectCountStorage> pCounts);
    ::shared::TQtConnectionManager &optionConnections() { return m_OptionConnections; }

public slots:
    void onItemPriceVisualizationChanged();
    void onItemTrackingChanged();
    void onObjectCountsChanged();

private:
    std::uint32_t countOf(const appearances::TUpgradeableAppearanceType &element) const;

    ::shared::TQtConnectionManager m_OptionConnections;
    ::shared::TQtConnectionManager m_StorageConnections;
    bool m_ShortCounts;
    bool m_TrackingHighlight;
    bool m_CountByOwnId;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<cyclopedia::TItemPriceStorage> m_pItemPrices;
    std::shared_ptr<cyclopedia::TItemTrackingStorage> m_pItemTracking;
    std::shared_ptr<container::TObjectCountStorage> m_pObjectCounts;
};

// The item-type list as the market-like dialogs show it: sorted by name and
// filtered by category, name, display id and the item filter for the
// character's level and vocation. Without any filter it shows nothing,
// unless `showAllWithoutFilter` is set.
class TAppearanceTypeListModelSortFilterProxy : public QSortFilterProxyModel {
    Q_OBJECT

public:
    static constexpr int NoCategory = -1;
    static constexpr int AllCategories = 255;

    TAppearanceTypeListModelSortFilterProxy(bool shortCounts, bool trackingHighlight, bool countByOwnId,
        std::shared_ptr<config::TClientOptions> pOptions);
    ~TAppearanceTypeListModelSortFilterProxy() override;

    TAppearanceTypeListModel &typeModel() { return m_Model; }
    void setAppearanceTypes(const std::vector<appearances::TUpgradeableAppearanceType> &types);
    // The session's character (whose level and vocation the item filter
    // uses) and storages; without a character no row passes.
    void connectToStorages(std::shared_ptr<game::TPlayerData> pFilterContext,
        std::shared_ptr<cyclopedia::TItemPriceStorage> pPrices,
        std::shared_ptr<cyclopedia::TItemTrackingStorage> pTracking,
        std::shared_ptr<container::TObjectCountStorage> pCounts);

    void resetFilter();
    void setCategoryFilter(int category, const TAppearanceTypeFilterSettings &settings, bool showLockerOnly);
    void setNameFilter(
        const QString &name, const TAppearanceTypeFilterSettings &settings, bool showLockerOnly);
    bool showLockerOnly() const { return m_ShowLockerOnly; }
    // Keeps the other filters; announced only on a change.
    void setShowLockerOnly(bool showLockerOnly);
    // Whether a row of the category has an upgrade classification.
    bool hasClassifiedObjectInCategory(int category) const;
    int categoryFilter() const { return m_CategoryFilter; }
    const QString &nameFilter() const { return m_NameFilter; }
    const TAppearanceTypeFilterSettings &filterSettings() const { return m_FilterSettings; }

    std::uint16_t displayIdFilter = 0;
    // Only the rows of this object type pass; 0 for any type.
    std::uint16_t typeIdFilter = 0;
    bool showAllWithoutFilter = false;

signals:
    void showLockerOnlyChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    TAppearanceTypeListModel m_Model;
    QCollator m_Collator;
    std::shared_ptr<game::TPlayerData> m_pFilterContext;
    int m_CategoryFilter = NoCategory;
    QString m_NameFilter;
    TAppearanceTypeFilterSettings m_FilterSettings;
    bool m_ShowLockerOnly = false;
};

// The "displayTypeID" of a row of any model with the appearance-list roles.
int displayTypeIdAtRow(const QAbstractItemModel &model, int row);
// The object type id ("typeID") of such a row.
int typeIdAtRow(const QAbstractItemModel &model, int row);

} // namespace dravo::appearances
