#pragma once

#include <memory>

namespace dravo::gamewindow {
class TSidebarWidgetsManager;
}

namespace dravo::creatures {

class TBattleListControllerStorage;

// Hands the widgets manager the creatures' widgets: the battle-list storage as
// the owner of the battle lists, and how the VIP list is made.
void addCreatureSidebarWidgets(gamewindow::TSidebarWidgetsManager &widgetsManager,
    std::shared_ptr<TBattleListControllerStorage> pBattleLists);

} // namespace dravo::creatures
