/*
 * Feeds the NPC trade list: a model turns each good into QML roles, and a proxy that owns this
 * model filters and sorts its rows. The proxy reads names, prices and weights back through the
 * model's roles, so a role's value affects the order as well as the display. The sort field comes
 * from the sidebar options and depends on the trade direction, while the held amounts come from
 * the trade storage. Setters that change one of these inputs recompute the rows first and then
 * emit filterOrSortingChanged.
 */
#include "trade/view/TTraderInventoryModel.h"

#include "config/sidebar/TSidebarOptions.h"
#include "trade/storage/TNPCTradeStorage.h"

namespace dravo::trade {

// TTradableGoodUnchanged relies on this to find rows that need no refresh, so a field left out
// here could change without the view showing it.
bool TTradableGood::operator==(const TTradableGood &other) const
{
    return name == other.name && tradePrice == other.tradePrice && weight == other.weight &&
        maximumTradeAmount == other.maximumTradeAmount && appearanceId == other.appearanceId &&
        liquidType == other.liquidType && hookDirection == other.hookDirection;
}

QHash<int, QByteArray> TTraderInventoryModel::roleNames() const
{
    return { { AppearanceIdRole, "appearanceID" }, { LiquidTypeRole, "liquidType" },
        { HookDirectionRole, "hookDirection" }, { CanBeTradedRole, "canBeTraded" },
        { MaximumTradeAmountRole, "maximumTradeAmount" }, { NameRole, "name" },
        { PriceAndWeightRole, "priceAndWeight" }, { TradePriceRole, "tradePrice" },
        { WeightRole, "weight" } };
}

QVariant TTraderInventoryModel::elementData(const TTradableGood &good, int role) const
{
    switch (role) {
    case AppearanceIdRole:
        // The braces widen the 16 bit value to int without narrowing, so that QML gets a plain
        // number.
        return int { good.appearanceId };
    case LiquidTypeRole:
        return int { good.liquidType };
    case HookDirectionRole:
        return int { good.hookDirection };
    case CanBeTradedRole:
        return good.maximumTradeAmount != 0;
    case MaximumTradeAmountRole:
        return int { good.maximumTradeAmount };
    case NameRole:
        return good.name;
    case PriceAndWeightRole:
        // A good without weight gets the text that has a price alone.
        if (good.weight == 0)
            return qtTrId("npc_trade_item_price").arg(good.tradePrice);
        // Weight is kept in hundredths, so 1250 is shown as 12.50, with two decimals even for
        // whole ounces.
        return qtTrId("npc_trade_item_price_and_weight")
            .arg(good.tradePrice)
            .arg(static_cast<double>(good.weight) / 100.0, 0, 'f', 2);
    case TradePriceRole:
        return good.tradePrice;
    case WeightRole:
        return good.weight;
    default:
        return {};
    }
}

TTraderInventorySortFilterProxyModel::TTraderInventorySortFilterProxyModel(QObject *pParent)
    : QSortFilterProxyModel(pParent)
{
    setSourceModel(&m_Model);
    setDynamicSortFilter(true);
    // A proxy keeps the source order until sort() is called once; from then on the dynamic sort
    // filter keeps the rows in lessThan order.
    sort(0, Qt::AscendingOrder);
}

void TTraderInventorySortFilterProxyModel::setSession(
    std::shared_ptr<config::TSidebarOptions> pOptions, std::shared_ptr<TNPCTradeStorage> pStorage)
{
    // Drops the link to the previous session's options first, or their changes would still re-sort
    // this list.
    disconnect(m_OptionsConnection);
    m_pOptions = std::move(pOptions);
    m_pStorage = std::move(pStorage);
    if (m_pOptions) {
        m_OptionsConnection = connect(m_pOptions.get(), &config::TSidebarOptions::npcTradeOptionsChanged,
            this, &TTraderInventorySortFilterProxyModel::onNPCTradeOptionsChanged);
    }
    m_NameFilter.clear();
    // Both the filter and the sources of the order may have changed, so the rows are filtered and
    // sorted again.
    invalidate();
    emit filterOrSortingChanged();
}

void TTraderInventorySortFilterProxyModel::setNameFilter(const QString &filter)
{
    if (filter == m_NameFilter)
        return;
    m_NameFilter = filter;
    // The name filter has no part in lessThan, so filtering again is enough.
    invalidateFilter();
    emit filterOrSortingChanged();
}

void TTraderInventorySortFilterProxyModel::setTradeDirection(int direction)
{
    if (direction == m_TradeDirection)
        return;
    m_TradeDirection = direction;
    // Each direction has its own sort field, so a switch may need another order.
    invalidate();
    emit filterOrSortingChanged();
}

void TTraderInventorySortFilterProxyModel::onNPCTradeOptionsChanged()
{
    invalidate();
    emit filterOrSortingChanged();
}

bool TTraderInventorySortFilterProxyModel::filterAcceptsRow(
    int sourceRow, const QModelIndex &sourceParent) const
{
    const QModelIndex row = m_Model.index(sourceRow, 0, sourceParent);
    if (!row.isValid())
        return false;
    // The stored filter keeps its blanks, so nameFilter() returns what was set; the blanks are
    // dropped just for matching. A filter of blanks alone accepts every valid row.
    const QString filter = m_NameFilter.trimmed();
    return filter.isEmpty() ||
        row.data(TTraderInventoryModel::NameRole).toString().contains(filter, Qt::CaseInsensitive);
}

int TTraderInventorySortFilterProxyModel::sortOrder() const
{
    // Before a session has set options the list is sorted by name.
    if (!m_pOptions)
        return config::npcTradeSortByName;
    const config::TNpcTradeOptions &options = m_pOptions->npcTradeOptions();
    return m_TradeDirection == NPC_TRADE_DIRECTION_SELL ? options.sortFieldWhenSelling
                                                        : options.sortFieldWhenBuying;
}

bool TTraderInventorySortFilterProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const auto number = [](const QModelIndex &index, int role) { return index.data(role).toUInt(); };
    switch (sortOrder()) {
    case config::npcTradeSortByPrice: {
        const auto leftPrice = number(left, TTraderInventoryModel::TradePriceRole);
        const auto rightPrice = number(right, TTraderInventoryModel::TradePriceRole);
        // Equal prices leave the switch and are decided by name below, as are equal weights and
        // amounts.
        if (leftPrice != rightPrice)
            return leftPrice < rightPrice;
        break;
    }
    case config::npcTradeSortByWeight: {
        const auto leftWeight = number(left, TTraderInventoryModel::WeightRole);
        const auto rightWeight = number(right, TTraderInventoryModel::WeightRole);
        if (leftWeight != rightWeight)
            return leftWeight < rightWeight;
        break;
    }
    case config::npcTradeSortByAmount:
        // Without a storage there are no amounts to compare, and the name decides.
        if (m_pStorage) {
            // The largest stock first.
            const auto amount = [this, &number](const QModelIndex &index) {
                return static_cast<std::uint16_t>(m_pStorage->getSellableAmount(
                    static_cast<std::uint16_t>(number(index, TTraderInventoryModel::AppearanceIdRole))));
            };
            const std::uint16_t leftAmount = amount(left);
            const std::uint16_t rightAmount = amount(right);
            // Reversed on purpose, as the proxy sorts ascending: a good held 50 times counts as
            // less than one held 3 times and so comes before it.
            if (leftAmount != rightAmount)
                return leftAmount > rightAmount;
        }
        break;
    default:
        break;
    }
    // Lower case on both sides, so that "apple" and "Banana" sort by letter and not by case.
    const QString leftName = left.data(TTraderInventoryModel::NameRole).toString().toLower();
    const QString rightName = right.data(TTraderInventoryModel::NameRole).toString().toLower();
    if (leftName != rightName)
        return leftName < rightName;
    // Settles equal names by object type. Goods of one type that differ just in liquid are not
    // less than each other either way, which a sort accepts as equal.
    return number(left, TTraderInventoryModel::AppearanceIdRole) <
        number(right, TTraderInventoryModel::AppearanceIdRole);
}

} // namespace dravo::trade
