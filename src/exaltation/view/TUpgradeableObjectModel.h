#pragma once

#include "appearances/view/lists/TAppearanceInstanceListModel.h"
#include "exaltation/storage/TExaltationStorage.h"

#include <QSortFilterProxyModel>
#include <QVariant>

#include <map>
#include <memory>
#include <set>
#include <stdexcept>

namespace dravo::appearances {
class TAppearanceInstanceFactory;
}
namespace dravo::container {
class TObjectCountStorage;
}

namespace dravo::exaltation {

// A price from the storage's tables, or 0 where they hold none: the pages
// show no price then rather than fail.
template<typename TPrice>
auto priceOrNone(TPrice price) -> decltype(price())
{
    try {
        return price();
    } catch (const std::out_of_range &) {
        return 0;
    }
}

// A list model as the pages hand it to QML.
inline QVariant qmlModel(const QObject &model)
{
    return QVariant::fromValue(const_cast<QObject *>(&model));
}

// The forge's objects of a page: the highest tier first, then the highest
// classification, then the lowest type id; excluded types are hidden.
class TUpgradeableObjectModel : public QSortFilterProxyModel {
    Q_OBJECT

public:
    // The roles of an object's type id and tier.
    static constexpr int TypeIDRole =
        Qt::UserRole + 1 + static_cast<int>(appearances::EAppearanceInstanceValue::TypeId);
    static constexpr int TierRole =
        Qt::UserRole + 1 + static_cast<int>(appearances::EAppearanceInstanceValue::UpgradeTier);

    explicit TUpgradeableObjectModel(std::shared_ptr<config::TClientOptions> pClientOptions);

    appearances::TAppearanceInstanceListModel &objects() { return m_Objects; }
    void setFactory(std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory);
    void setExcludedTypes(std::set<std::uint16_t> typeIDs);
    // The classification of a type; 0 for one that is not upgradeable.
    std::uint8_t classificationOf(std::uint16_t typeID) const;
    // Shows the upgradeable objects of the groups, in group order, and writes
    // their counts, by type and tier, into counts.
    void setGroupObjects(const std::vector<TExaltationStorage::TGroupObject> &groupObjects,
        std::map<std::pair<std::uint16_t, std::uint8_t>, std::uint32_t> &counts);
    void clear();

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    appearances::TAppearanceInstanceListModel m_Objects;
    std::set<std::uint16_t> m_ExcludedTypes;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory;
};

} // namespace dravo::exaltation
