#pragma once

#include <memory>

namespace dravo::gamewindow {

class TBattleListControllerStorage;
class TSidebarWidgetsManager;

// Hands the widgets manager the creatures' widgets: the battle-list storage as
// the owner of the battle lists, and how the VIP list is made.
void addCreatureSidebarWidgets(
    TSidebarWidgetsManager &widgetsManager, std::shared_ptr<TBattleListControllerStorage> pBattleLists);

} // namespace dravo::gamewindow
