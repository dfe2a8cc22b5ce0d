#pragma once

#include <memory>

namespace shared {
class TPlayerFileWriter;
}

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

// Tells the widgets manager how the analytics widgets are made: the loot
// tracker, the progress, loot, waste, impact, damage input, hunting session
// and party hunt analysers, and the selector that opens them all. The
// hunting session's exports are written on the player files' writer.
void addAnalyticsSidebarWidgets(gamewindow::TSidebarWidgetsManager &widgetsManager,
    std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage,
    std::shared_ptr<shared::TDravoFileSystemHelper> pFileSystemHelper,
    std::shared_ptr<::shared::TPlayerFileWriter> pWriter);

} // namespace dravo::cyclopedia
