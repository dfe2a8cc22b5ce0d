#pragma once

#include <memory>

namespace dravo::game {
class TPremiumTimeStorage;
}

namespace dravo::gamewindow {
class TSidebarWidgetsManager;
}

namespace dravo::shared {
class TDravoFileSystemHelper;
}

namespace dravo::cyclopedia {

// Tells the widgets manager how the analytics widgets are made: the loot and
// waste analysers, the impact and damage input analysers and the hunting
// session analyser.
void addAnalyticsSidebarWidgets(gamewindow::TSidebarWidgetsManager &widgetsManager,
    std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage,
    std::shared_ptr<shared::TDravoFileSystemHelper> pFileSystemHelper);

} // namespace dravo::cyclopedia
