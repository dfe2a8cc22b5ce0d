/*
 * Gives each kind of widget options a comparison by value. A comparison checks the shared base
 * fields first and looks at the fields of its own kind only if those are equal. A field added to
 * one of the structs must be added here too, or two records differing only in it count as equal.
 */
#include "config/sidebar/SidebarWidgetOptions.h"

#include <tuple>

namespace dravo::config {
namespace {

// Views a derived record as its base without copying it. Comparing the derived records directly
// inside their own operator would select that same operator again and recurse without end.
const TSidebarWidgetBaseOptions &baseFieldsOf(const TSidebarWidgetBaseOptions &options)
{
    return options;
}

} // namespace

bool operator==(const TSidebarWidgetBaseOptions &left, const TSidebarWidgetBaseOptions &right)
{
    return left.contentHeight == right.contentHeight && left.contentMaximized == right.contentMaximized;
}

bool operator==(const TBattleListWidgetOptions &left, const TBattleListWidgetOptions &right)
{
    // The sort order and filter lists compare element by element, so the same filters in another
    // order make the records unequal: { 0, 6 } differs from { 6, 0 }.
    return baseFieldsOf(left) == baseFieldsOf(right) &&
        std::tie(left.showFilters, left.isPartyView, left.isPrimary, left.name, left.battleListSortOrder,
            left.battleListFilters) ==
        std::tie(right.showFilters, right.isPartyView, right.isPrimary, right.name, right.battleListSortOrder,
            right.battleListFilters);
}

bool operator==(const TSkillsWidgetOptions &left, const TSkillsWidgetOptions &right)
{
    // A set keeps its values sorted, so the order in which bars were hidden plays no part.
    return baseFieldsOf(left) == baseFieldsOf(right) &&
        left.invisibleProgressBars == right.invisibleProgressBars;
}

bool operator==(const TSpellListWidgetOptions &left, const TSpellListWidgetOptions &right)
{
    const auto flags = [](const TSpellListWidgetOptions &o) {
        // The tuple holds references into the record, so the lambda has to take the record by
        // reference as well; references into a by-value copy could outlive it.
        return std::tie(o.showOnlyCurrentVocation, o.showOnlyCurrentLevel, o.showUnkownSpells,
            o.showDruidSpells, o.showKnightSpells, o.showPaladinSpells, o.showSorcererSpells,
            o.showAttackSpellGroup, o.showHealingSpellGroup, o.showSupportSpellGroup, o.showPremiumOnlySpells,
            o.showFreeSpells);
    };
    return baseFieldsOf(left) == baseFieldsOf(right) && flags(left) == flags(right);
}

bool operator==(const TVipWidgetOptions &left, const TVipWidgetOptions &right)
{
    return baseFieldsOf(left) == baseFieldsOf(right) &&
        std::tie(left.vipSortOrder, left.hideOfflineVips, left.showGrouped) ==
        std::tie(right.vipSortOrder, right.hideOfflineVips, right.showGrouped);
}

bool operator==(const TTrackerWidgetOptions &left, const TTrackerWidgetOptions &right)
{
    return baseFieldsOf(left) == baseFieldsOf(right) && left.sortKey == right.sortKey &&
        left.sortOrder == right.sortOrder;
}

// This kind has no sort direction, unlike TTrackerWidgetOptions.
bool operator==(const TBossTrackerWidgetOptions &left, const TBossTrackerWidgetOptions &right)
{
    return baseFieldsOf(left) == baseFieldsOf(right) && left.sortKey == right.sortKey;
}

bool operator==(const TNpcTradeOptions &left, const TNpcTradeOptions &right)
{
    const auto fields = [](const TNpcTradeOptions &o) {
        return std::tie(o.allowSellingEquippedItems, o.ignoreCapacityWhenBuying,
            o.purchaseShoppingBagWhenBuying, o.showNameFilter, o.allowLargeTradesWithoutWarning,
            o.sortFieldWhenBuying, o.sortFieldWhenSelling);
    };
    return baseFieldsOf(left) == baseFieldsOf(right) && fields(left) == fields(right);
}

bool operator==(const TDepotSearchWidgetOptions &left, const TDepotSearchWidgetOptions &right)
{
    return baseFieldsOf(left) == baseFieldsOf(right) && left.showLockerOnly == right.showLockerOnly;
}

bool operator==(const TImbuementTrackerWidgetOptions &left, const TImbuementTrackerWidgetOptions &right)
{
    const auto flags = [](const TImbuementTrackerWidgetOptions &o) {
        return std::tie(o.showAlmostGone, o.showUsed, o.showAlmostNew, o.showEmptySlots);
    };
    return baseFieldsOf(left) == baseFieldsOf(right) && flags(left) == flags(right);
}

} // namespace dravo::config
