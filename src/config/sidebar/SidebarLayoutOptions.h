#pragma once

#include <cstdint>
#include <vector>

namespace dravo::config {

enum class ESidebarPanelType : std::int32_t {
    minimap = 0,
    inventoryStatus = 1,
    hitpointManabar = 2,
    buttons = 3,
};

// The fixed panels of the sidebars and the character's tactics shown on the
// inventory panel.
struct TSidebarPanelsOptions {
    float minimapZoomLevel = 0.0f;
    bool controlButtonsVisible = true;
    bool minimizeInventory = false;
    std::int32_t combatMode = 2;
    bool chaseModeEnabled = true;
    // Secure and PvP mode live only for the session: never stored, never compared.
    bool secureModeEnabled = true;
    std::int32_t pvpMode = 0;
};

bool operator==(const TSidebarPanelsOptions &left, const TSidebarPanelsOptions &right);

// One open widget: its kind (EWidgetType) and, for the kinds that can be open
// more than once (battle lists, containers), which one; 0 for the others.
struct TSidebarWidgetEntry {
    std::int32_t kind = 0;
    std::int32_t instance = 0;
};

bool operator==(const TSidebarWidgetEntry &left, const TSidebarWidgetEntry &right);

// The open sidebars with their widgets from top to bottom; the first
// leftSidebarCount sidebars stand left of the game view.
struct TSidebarWidgetsManagerOptions {
    std::vector<std::vector<TSidebarWidgetEntry>> sidebars;
    std::uint8_t leftSidebarCount = 0;
};

bool operator==(const TSidebarWidgetsManagerOptions &left, const TSidebarWidgetsManagerOptions &right);

// One sidebar on the right showing the primary battle list.
TSidebarWidgetsManagerOptions makeDefaultSidebarLayout();

} // namespace dravo::config
