/*
 * Keeps a sorted item list in step with the storage and tells the views about each insertion,
 * removal and change instead of resetting the model. mergeRows is the one way in and builds on
 * makeRow for new items and changeRow for those that stay. Views then call data, which formats the
 * raw numbers in m_Rows on demand. The merge relies on both lists ascending by object type.
 */
#include "cyclopedia/view/analytics/TQmlGainWasteModel.h"

#include "cyclopedia/analytics/AnalyticsArithmetic.h"
#include "qmlcomponents/valuetypes/TAppearanceInstanceInfoQmlType.h"
#include "shared/textformatting/NumberFormatting.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace dravo::cyclopedia {
namespace {

using qmlcomponents::TObjectAppearanceInstanceInfoQmlType;

// Caps at the largest qint64; a plain cast would show the largest unsigned value as -1.
qint64 asSigned(std::uint64_t value)
{
    return static_cast<qint64>(std::min<std::uint64_t>(value, std::numeric_limits<qint64>::max()));
}

// The slot's stack number shows at most 255 pieces.
constexpr std::uint64_t LargestShownStack = 255;

} // namespace

TQmlGainWasteModel::TRow TQmlGainWasteModel::makeRow(const TGainWasteItemRow &row)
{
    TRow made { row.m_objectType, row.m_name, row.m_count, row.m_unitPrice, 0, 0 };
    // Both fields start at 0. If the liquid lookup throws, the hook lookup is skipped and both
    // stay 0; if only the hook lookup throws, the liquid type found is kept.
    try {
        made.liquidType = TObjectAppearanceInstanceInfoQmlType::getQmlLiquidType(row.m_pObjectInstance);
        made.hookDirection = TObjectAppearanceInstanceInfoQmlType::getQmlHookDirection(row.m_pObjectInstance);
    } catch (const std::invalid_argument &) {
        // A value the assets do not know draws the plain item.
    }
    return made;
}

void TQmlGainWasteModel::changeRow(std::size_t position, const TGainWasteItemRow &row)
{
    TRow &current = m_Rows[position];
    const QModelIndex changed = index(static_cast<int>(position));
    if (current.count != row.m_count || current.unitValue != row.m_unitPrice) {
        // The row is updated before the signal, because views may call data while dataChanged is
        // being delivered.
        current.count = row.m_count;
        current.unitValue = row.m_unitPrice;
        emit dataChanged(changed, changed,
            { ItemCountStringRole, ItemValueStringRole, ItemValueForCountStringRole, ItemCountRole,
                ItemLiquidTypeRole, ItemHookDirectionRole });
    }
    if (current.name != row.m_name) {
        current.name = row.m_name;
        emit dataChanged(changed, changed, { ItemNameRole });
    }
}

// Walks both lists once. With old types 3, 5, 9 and new types 3, 4, 9, row 3 is updated, 4 is
// inserted before 5, 5 is removed because 9 is larger, and 9 is updated. An empty input removes
// every row.
void TQmlGainWasteModel::mergeRows(const std::vector<TGainWasteItemRow> &rows)
{
    std::size_t position = 0;
    auto next = rows.begin();
    while (next != rows.end()) {
        if (position == m_Rows.size()) {
            const int first = static_cast<int>(m_Rows.size());
            // Qt expects the last row inclusively, hence the -1; the loop condition guarantees at
            // least one row to insert.
            beginInsertRows(QModelIndex(), first, first + static_cast<int>(rows.end() - next) - 1);
            for (; next != rows.end(); ++next)
                m_Rows.push_back(makeRow(*next));
            endInsertRows();
            return;
        }
        const std::uint16_t current = m_Rows[position].objectType;
        if (current == next->m_objectType) {
            changeRow(position++, *next++);
        } else if (next->m_objectType < current) {
            beginInsertRows(QModelIndex(), static_cast<int>(position), static_cast<int>(position));
            m_Rows.insert(m_Rows.begin() + static_cast<std::ptrdiff_t>(position), makeRow(*next++));
            endInsertRows();
            // Steps over the inserted row, back to the old row that the next new item must be
            // compared with.
            ++position;
        } else {
            // Neither position nor next moves, so the same new item meets the old row that slides
            // into this place.
            beginRemoveRows(QModelIndex(), static_cast<int>(position), static_cast<int>(position));
            m_Rows.erase(m_Rows.begin() + static_cast<std::ptrdiff_t>(position));
            endRemoveRows();
        }
    }
    if (position < m_Rows.size()) {
        beginRemoveRows(QModelIndex(), static_cast<int>(position), static_cast<int>(m_Rows.size()) - 1);
        m_Rows.erase(m_Rows.begin() + static_cast<std::ptrdiff_t>(position), m_Rows.end());
        endRemoveRows();
    }
}

int TQmlGainWasteModel::rowCount(const QModelIndex &parent) const
{
    // A flat list has no children, so Qt expects 0 for a valid parent.
    return parent.isValid() ? 0 : static_cast<int>(m_Rows.size());
}

QVariant TQmlGainWasteModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return QVariant();
    const TRow &row = m_Rows[static_cast<std::size_t>(index.row())];
    switch (role) {
    case ItemNameRole:
        return row.name;
    case ItemValueStringRole:
        return shared::formatNumberWithThousandSeparators(asSigned(row.unitValue));
    case ItemValueForCountStringRole:
        // The product is formed from unsigned values and capped for display: 3 pieces at 250 show
        // 750.
        return shared::formatNumberWithThousandSeparators(
            asSigned(analytics::saturatingMultiply(row.count, row.unitValue)));
    case ItemCountStringRole:
        return shared::formatNumberWithThousandShortcutsAsMultiString(asSigned(row.count));
    case AppearanceIdRole:
        return static_cast<int>(row.objectType);
    case ItemCountRole:
        // 1000 pieces give 255 here, while ItemCountStringRole still formats the full count.
        return static_cast<int>(std::min(row.count, LargestShownStack));
    case ItemLiquidTypeRole:
        return row.liquidType;
    case ItemHookDirectionRole:
        return row.hookDirection;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TQmlGainWasteModel::roleNames() const
{
    // QML delegates find the values by these names, so renaming one breaks its bindings without a
    // compile error.
    return { { ItemNameRole, "itemName" }, { ItemValueStringRole, "itemValueString" },
        { ItemValueForCountStringRole, "itemValueForCountString" },
        { ItemCountStringRole, "itemCountString" }, { AppearanceIdRole, "appearanceId" },
        { ItemCountRole, "itemCount" }, { ItemLiquidTypeRole, "itemLiquidType" },
        { ItemHookDirectionRole, "itemHookDirection" } };
}

} // namespace dravo::cyclopedia
