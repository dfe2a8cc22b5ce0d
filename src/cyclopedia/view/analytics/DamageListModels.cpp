/*
 * Turns damage rows into the roles a QML list can show: raw value, grouped amount, percentage text
 * and identifier. The two typed models share one pair of helpers and differ in their element type
 * and in the names of their value roles. The sorting proxy reads ValueRole and TypeRole through
 * these same functions, so both must keep returning raw, comparable values.
 */
#include "cyclopedia/view/analytics/DamageListModels.h"

#include "appearances/imageaddresses/InterfaceImageAddresses.h"
#include "cyclopedia/view/analytics/AnalyticsFormatting.h"
#include "shared/textformatting/NumberFormatting.h"

#include <algorithm>
#include <limits>

namespace dravo::cyclopedia {
namespace {

QString groupedAmount(std::uint64_t value)
{
    // Capped at the largest qint64 before the cast, since a larger unsigned value would turn
    // negative.
    return shared::formatNumberWithThousandSeparators(
        static_cast<qint64>(std::min<std::uint64_t>(value, std::numeric_limits<qint64>::max())));
}

// The roles every typed breakdown shares.
template<typename TElement>
QVariant typedData(const TElement &element, int role)
{
    // The numbers follow ERoles of both typed models, TypeNameRole (257) to TypeRole (262); a
    // change there must be made here and in typedRoleNames too.
    switch (role) {
    case 257:
        return appearances::getDamageTypeName(element.type);
    case 258:
        return appearances::getMonsterResistIconUrl(element.type);
    case 259:
        return QVariant::fromValue(element.value);
    case 260:
        return groupedAmount(element.value);
    case 261:
        return analyticsview::formatPercentage(element.fraction);
    case 262:
        return static_cast<int>(element.type);
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> typedRoleNames(const char *valueName, const char *valueStringName)
{
    return { { 257, "typeName" }, { 258, "typeImage" }, { 259, valueName }, { 260, valueStringName },
        { 261, "percentageFromTotalString" }, { 262, "typeIdentifier" } };
}

} // namespace

QHash<int, QByteArray> TTypedDamageModel::roleNames() const
{
    return typedRoleNames("value", "valueString");
}

QVariant TTypedDamageModel::elementData(const TTypedDamage &element, int role) const
{
    return typedData(element, role);
}

QHash<int, QByteArray> TDamageTypedModel::roleNames() const
{
    return typedRoleNames("damageValue", "damageValueString");
}

QVariant TDamageTypedModel::elementData(const TDamageWithType &element, int role) const
{
    return typedData(element, role);
}

QHash<int, QByteArray> TDamageSourceModel::roleNames() const
{
    // With no image role the numbers shift: ValueRole is 258 here but 259 in the typed models.
    return { { SourceNameRole, "sourceName" }, { ValueRole, "damageValue" },
        { ValueStringRole, "damageValueString" }, { PercentageRole, "percentageFromTotalString" },
        { TypeRole, "typeIdentifier" } };
}

QVariant TDamageSourceModel::elementData(const TDamageWithSource &element, int role) const
{
    switch (role) {
    // The name doubles as the identifier; being a string, it makes the proxy break ties by text.
    case SourceNameRole:
    case TypeRole:
        return element.sourceName;
    case ValueRole:
        return QVariant::fromValue(element.value);
    case ValueStringRole:
        return groupedAmount(element.value);
    case PercentageRole:
        return analyticsview::formatPercentage(element.fraction);
    default:
        return QVariant();
    }
}

} // namespace dravo::cyclopedia
