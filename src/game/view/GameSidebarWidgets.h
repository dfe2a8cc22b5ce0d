#pragma once

#include <memory>

namespace dravo::gamewindow {
class TSidebarWidgetsManager;
}

namespace dravo::game {

class TPremiumTimeStorage;
class TSpellInfoStorage;

// Registers the skills widget and the spell list widget with the manager.
void addGameSidebarWidgets(gamewindow::TSidebarWidgetsManager &widgetsManager,
    std::shared_ptr<const TSpellInfoStorage> pSpellInfoStorage,
    std::shared_ptr<TPremiumTimeStorage> pPremiumTimeStorage);

} // namespace dravo::game
