/*
 * Compares sidebar settings by value and builds the default layout. Comparing two layouts goes
 * from the list of sidebars down to the single widget entry, so the order of the sidebars and of
 * the widgets within them counts.
 */
#include "config/sidebar/SidebarLayoutOptions.h"

#include "config/sidebar/SidebarWidgetOptions.h"

#include <tuple>

namespace dravo::config {

bool operator==(const TSidebarPanelsOptions &left, const TSidebarPanelsOptions &right)
{
    return std::tie(left.minimapZoomLevel, left.controlButtonsVisible, left.minimizeInventory,
               left.combatMode, left.chaseModeEnabled) ==
        std::tie(right.minimapZoomLevel, right.controlButtonsVisible, right.minimizeInventory,
            right.combatMode, right.chaseModeEnabled);
}

bool operator==(const TSidebarWidgetEntry &left, const TSidebarWidgetEntry &right)
{
    return left.kind == right.kind && left.instance == right.instance;
}

bool operator==(const TSidebarWidgetsManagerOptions &left, const TSidebarWidgetsManagerOptions &right)
{
    return left.sidebars == right.sidebars && left.leftSidebarCount == right.leftSidebarCount;
}

TSidebarWidgetsManagerOptions makeDefaultSidebarLayout()
{
    TSidebarWidgetsManagerOptions layout;
    // The inner braces make one sidebar with one entry, kind 1 and instance 254. leftSidebarCount
    // keeps its 0, which puts that sidebar on the right.
    layout.sidebars = { { TSidebarWidgetEntry {
        static_cast<std::int32_t>(EWidgetType::battleList), PrimaryBattleListID } } };
    return layout;
}

} // namespace dravo::config
