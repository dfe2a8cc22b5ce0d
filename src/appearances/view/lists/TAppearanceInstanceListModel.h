#pragma once

#include "shared/qtconnection/TQtConnectionManager.h"

#include <QAbstractListModel>

#include <memory>
#include <vector>

namespace dravo::appearances {
class TObjectAppearanceInstance;
}
namespace dravo::config {
class TClientOptions;
}
namespace dravo::container {
class TObjectCountStorage;
}
namespace dravo::cyclopedia {
class TItemPriceStorage;
}

namespace dravo::appearances {

// The values an item slot shows of an object, role 257 + kind.
enum class EAppearanceInstanceValue {
    TypeId,
    CumulativeCount,
    TypeCount,
    CountString,
    AlternativeSlotString,
    LiquidType,
    HookDirection,
    LootValueUnderItem,
    LootValueOverItem,
    ManagedContainerTooltip,
    UpgradeTier,
    DecoItemObjectId,
};
constexpr int AppearanceInstanceValueCount = 12;
// The role name QML reads a value under.
const char *appearanceInstanceRoleName(EAppearanceInstanceValue value);

// One value of an object as item slots show it; the imbuing lists show their
// objects with it too. Any storage and the options may be missing.
QVariant appearanceInstanceRoleData(const appearances::TObjectAppearanceInstance &instance,
    EAppearanceInstanceValue value, const config::TClientOptions *pOptions,
    const cyclopedia::TItemPriceStorage *pPrices, bool shortCounts,
    const container::TObjectCountStorage *pCounts);

// Concrete objects (a container's content, the depot's, the forge's), padded
// with empty slots up to a minimum number of rows.
class TAppearanceInstanceListModel : public QAbstractListModel {
    Q_OBJECT

public:
    using TInstances = std::vector<std::shared_ptr<appearances::TObjectAppearanceInstance>>;

    TAppearanceInstanceListModel(
        std::shared_ptr<config::TClientOptions> pOptions, int minimumRowCount, bool shortCounts);
    ~TAppearanceInstanceListModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Nothing happens for the same objects in the same order.
    void setItems(TInstances instances);
    const TInstances &items() const { return m_Instances; }
    int minimumRowCount() const { return m_MinimumRowCount; }
    // A new minimum rebuilds every row, as a container of another size does.
    void setMinimumRowCount(int minimumRowCount);
    void connectToStorages(std::shared_ptr<cyclopedia::TItemPriceStorage> pPrices,
        std::shared_ptr<container::TObjectCountStorage> pCounts);

    // What an empty slot shows.
    static QVariant emptyRowData(int role);

public slots:
    void onItemPriceVisualizationChanged();
    void onObjectCountsChanged();

private:
    TInstances m_Instances;
    ::shared::TQtConnectionManager m_OptionConnections;
    ::shared::TQtConnectionManager m_StorageConnections;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    int m_MinimumRowCount;
    bool m_ShortCounts;
    std::shared_ptr<cyclopedia::TItemPriceStorage> m_pItemPrices;
    std::shared_ptr<container::TObjectCountStorage> m_pObjectCounts;
};

} // namespace dravo::appearances
