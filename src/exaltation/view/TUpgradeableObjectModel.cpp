#include "exaltation/view/TUpgradeableObjectModel.h"

#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "appearances/instances/TUpgradeableObjectAppearanceInstance.h"

namespace dravo::exaltation {
namespace {

constexpr int ObjectCategory = 0;

} // namespace

TUpgradeableObjectModel::TUpgradeableObjectModel(std::shared_ptr<config::TClientOptions> pClientOptions)
    : m_Objects(std::move(pClientOptions), 0, true)
{
    setSourceModel(&m_Objects);
    sort(0, Qt::AscendingOrder);
}

void TUpgradeableObjectModel::setFactory(std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory)
{
    m_pFactory = std::move(pFactory);
}

void TUpgradeableObjectModel::setExcludedTypes(std::set<std::uint16_t> typeIDs)
{
    m_ExcludedTypes = std::move(typeIDs);
    invalidateFilter();
}

std::uint8_t TUpgradeableObjectModel::classificationOf(std::uint16_t typeID) const
{
    return m_pFactory
        ? m_pFactory->getAppearanceTypeOrDefault(ObjectCategory, typeID).m_UpgradeClassification.value_or(0)
        : 0;
}

void TUpgradeableObjectModel::setGroupObjects(
    const std::vector<TExaltationStorage::TGroupObject> &groupObjects,
    std::map<std::pair<std::uint16_t, std::uint8_t>, std::uint32_t> &counts)
{
    appearances::TAppearanceInstanceListModel::TInstances instances;
    for (const TExaltationStorage::TGroupObject &object : groupObjects) {
        counts[{ object.typeID, object.tier }] = static_cast<std::uint32_t>(std::max(object.count, 0));
        if (!m_pFactory ||
            !m_pFactory->getAppearanceTypeOrDefault(ObjectCategory, object.typeID).m_UpgradeClassification)
            continue;
        instances.push_back(m_pFactory->createUpgradeableObjectInstance(object.typeID, object.tier, {}));
    }
    m_Objects.setItems(std::move(instances));
}

void TUpgradeableObjectModel::clear()
{
    m_Objects.setItems({});
}

bool TUpgradeableObjectModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const int leftTier = left.data(TierRole).toInt();
    const int rightTier = right.data(TierRole).toInt();
    if (leftTier != rightTier)
        return leftTier > rightTier;
    const auto leftType = static_cast<std::uint16_t>(left.data(TypeIDRole).toUInt());
    const auto rightType = static_cast<std::uint16_t>(right.data(TypeIDRole).toUInt());
    const std::uint8_t leftClassification = classificationOf(leftType);
    const std::uint8_t rightClassification = classificationOf(rightType);
    if (leftClassification != rightClassification)
        return leftClassification > rightClassification;
    return leftType < rightType;
}

bool TUpgradeableObjectModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const auto typeID =
        static_cast<std::uint16_t>(m_Objects.index(sourceRow, 0, sourceParent).data(TypeIDRole).toUInt());
    return m_ExcludedTypes.count(typeID) == 0;
}

} // namespace dravo::exaltation
